#pragma once

#include "game/table/commands/TableCommands.h"
#include "game/table/ui/menus/Menu.h"

namespace game {

class Session;
class TableWindows;

/// What every menu of the table works with.
struct MenuContext {
    game::Startup& Startup;
    game::Table& Table;
    game::Session& Session;
    TableCommands& Commands;
    TableWindows& Windows;
    QWidget& Window;
};

/// The base of the menus of one topic.
class MenuGroup {
public:
    explicit MenuGroup(const MenuContext& context);

protected:
    Menu& NewMenu(const QString& name) const;
    /// It closes when the seat is vacated, lest it act on whoever sits down next.
    Menu& NewSeatMenu(const QString& name, int seat) const;

    /// Waits for a line of text; empty when cancelled.
    QString Prompt(const QString& question, const QString& suggestion) const;
    QString PromptForName() const;
    bool IsSeated() const { return m_startup.LocalPlayerIndex >= 0; }

    Startup& m_startup;
    Table& m_table;
    Session& m_session;
    TableCommands& m_commands;
    TableWindows& m_windows;
    QWidget& m_window;
};

} // namespace game
