#pragma once

#include <QMenu>

#include <functional>

namespace game {

class Startup;

/// A pop-up menu that is built for one showing, so that it holds just what applies at that moment.
class Menu : public QMenu {
    Q_OBJECT

public:
    using Command = std::function<void()>;

    Menu(const Startup& startup, const QString& name, QWidget* parent);

    QAction* Add(const QString& name, int textId, Command command);
    QAction* Add(const QString& name, int textId, bool enabled, Command command);
    /// For a caption that is no language text. A name goes through LiteralCaption first.
    QAction* Add(const QString& name, const QString& caption, Command command);
    QAction* Add(const QString& name, const QString& caption, bool enabled, Command command);
    QAction* AddCheck(const QString& name, int textId, bool checked, std::function<void(bool checked)> toggled);
    Menu& AddMenu(const QString& name, int textId, bool enabled = true);

    /// Shows it at the pointer and returns at once. It deletes itself when it closes.
    void PopUp();
    /// Closes it if it is still open. One whose command is running must outlive that command.
    void Dismiss();

private:
    const Startup& m_startup;
};

/// Names a key beside the item. Only TableKeys acts on it, so that it fires once.
void ShowKey(QAction* item, const QKeySequence& key);

/// The name of one item of a family: "mnuLifePlus(3)".
QString ItemName(const QString& family, int index);

/// "&1" to "&9" and "1&0".
QString NumberCaption(int number);

} // namespace game
