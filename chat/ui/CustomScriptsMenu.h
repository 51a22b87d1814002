#pragma once

#include <QMenu>

namespace chat {

/// The hidden menu for scripted items. An item runs the script line that is its data.
class CustomScriptsMenu : public QMenu {
public:
    explicit CustomScriptsMenu(QWidget* parent);
};

} // namespace chat
