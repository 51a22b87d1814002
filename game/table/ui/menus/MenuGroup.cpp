/*
 * Gives the menu groups their shared references, new menus and text prompts. A menu is a child of
 * the window and frees itself once shown and closed.
 */
#include "game/table/ui/menus/MenuGroup.h"

#include "common/ui/Prompts.h"

namespace game {
namespace {

constexpr int kPromptName = 10016;

} // namespace

MenuGroup::MenuGroup(const MenuContext& context)
    : m_startup(context.Startup)
    , m_table(context.Table)
    , m_session(context.Session)
    , m_commands(context.Commands)
    , m_windows(context.Windows)
    , m_window(context.Window)
{
}

Menu& MenuGroup::NewMenu(const QString& name) const
{
    return *new Menu(m_startup, name, &m_window);
}

Menu& MenuGroup::NewSeatMenu(const QString& name, int seat) const
{
    Menu& menu = NewMenu(name);
    // The menu is the context object of the connection, so Qt drops the connection when the menu
    // is deleted and the captured reference is never used after that.
    QObject::connect(&m_table, &Table::SeatUnloaded, &menu, [&menu, seat](int vacated) {
        if (vacated == seat)
            menu.Dismiss();
    });
    return menu;
}

QString MenuGroup::Prompt(const QString& question, const QString& suggestion) const
{
    return AskText(&m_window, {.Text = question, .Default = suggestion}).value_or(QString());
}

QString MenuGroup::PromptForName() const
{
    return Prompt(m_startup.GetLangText(kPromptName), m_startup.GetLocalName());
}

} // namespace game
