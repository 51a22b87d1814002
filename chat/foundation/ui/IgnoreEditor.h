#pragma once

#include "chat/foundation/SavedLists.h"
#include "chat/foundation/ui/ListEditor.h"

namespace chat {

/// Edits who is ignored, and until when.
class IgnoreEditor : public ListEditor {
public:
    explicit IgnoreEditor(const IgnoreMap& list);

    /// Of rows with one nickname the first counts.
    IgnoreMap SaveIgnoreList() const;

private:
    void Add();
    void Edit(QTreeWidgetItem& row);
    void ChangeExpiration(QTreeWidgetItem& row);
};

} // namespace chat
