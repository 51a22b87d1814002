/*
 * Wraps QMenu so that an item is made in one call with its name, caption, state and command. The
 * Add overloads all end in the one that creates the action, and AddCheck builds on them. Submenus
 * are children of their menu and go with it.
 */
#include "game/table/ui/menus/Menu.h"

#include "game/foundation/Startup.h"

#include <QCursor>

namespace game {

Menu::Menu(const Startup& startup, const QString& name, QWidget* parent)
    : QMenu(parent)
    , m_startup(startup)
{
    setObjectName(name);
}

QAction* Menu::Add(const QString& name, int textId, Command command)
{
    return Add(name, textId, true, std::move(command));
}

QAction* Menu::Add(const QString& name, int textId, bool enabled, Command command)
{
    return Add(name, m_startup.GetLangText(textId), enabled, std::move(command));
}

QAction* Menu::Add(const QString& name, const QString& caption, Command command)
{
    return Add(name, caption, true, std::move(command));
}

QAction* Menu::Add(const QString& name, const QString& caption, bool enabled, Command command)
{
    QAction* item = addAction(caption);
    item->setObjectName(name);
    item->setEnabled(enabled);
    connect(item, &QAction::triggered, this, std::move(command));
    return item;
}

// The command gets the opposite of the state captured here, not the state of the action: an item
// built checked calls toggled(false). That is right for one click, which also closes the menu.
QAction* Menu::AddCheck(const QString& name, int textId, bool checked, std::function<void(bool)> toggled)
{
    QAction* item = Add(name, textId, [checked, toggled = std::move(toggled)] { toggled(!checked); });
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

Menu& Menu::AddMenu(const QString& name, int textId, bool enabled)
{
    auto* submenu = new Menu(m_startup, name, this);
    submenu->setTitle(m_startup.GetLangText(textId));
    submenu->setEnabled(enabled);
    addMenu(submenu)->setObjectName(name);
    return *submenu;
}

void Menu::PopUp()
{
    setAttribute(Qt::WA_DeleteOnClose);
    popup(QCursor::pos());
}

// Closing also deletes the menu, through the attribute set in PopUp, so callers must not use it
// afterwards.
void Menu::Dismiss()
{
    if (isVisible())
        close();
}

void ShowKey(QAction* item, const QKeySequence& key)
{
    item->setText(item->text() + '\t' + key.toString(QKeySequence::NativeText));
}

QString ItemName(const QString& family, int index)
{
    return family + '(' + QString::number(index) + ')';
}

QString NumberCaption(int number)
{
    QString caption = QString::number(number);
    return caption.insert(caption.size() - 1, '&');
}

} // namespace game
