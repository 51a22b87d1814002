#pragma once

#include "chat/foundation/SavedLists.h"
#include "chat/foundation/ui/ListEditor.h"

struct Question;

namespace chat {

/// Edits the command shortcuts.
class ShortcutEditor : public ListEditor {
public:
    explicit ShortcutEditor(const ShortcutMap& shortcuts);

    /// Of rows with one name the first counts.
    ShortcutMap SaveCommandShortcuts() const;

private:
    void Add();
    void Edit(QTreeWidgetItem& row);
    /// The cells of a row; none unless both questions were answered.
    QStringList AskCells(const Question& definition, const Question& name);
};

} // namespace chat
