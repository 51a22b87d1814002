/*
 * Ties the table window to its commands, menus and key bindings in one object. The constructor
 * takes the game and the window by reference, so both must outlive it.
 */
#pragma once

#include "game/table/commands/TableCommands.h"
#include "game/table/ui/commands/TableKeys.h"
#include "game/table/ui/commands/TableWindows.h"
#include "game/table/ui/menus/BackgroundMenu.h"
#include "game/table/ui/menus/CardMenu.h"
#include "game/table/ui/menus/MainMenu.h"
#include "game/table/ui/menus/PileMenus.h"
#include "game/table/ui/menus/PlayerMenus.h"

#include <QObject>

namespace game {

class Game;
class frmMain;

/// Gives the table window's buttons, boxes, right clicks and keys their commands and menus.
class TableControls : public QObject {
    Q_OBJECT

public:
    TableControls(Game& game, frmMain& window);

    TableWindows& Windows() { return m_windows; }

private:
    void AttachButtons();
    void AttachPointer();
    void BindWindowKeys();
    void BindCardKeys();

    Game& m_game;
    frmMain& m_window;
    TableCommands m_commands;
    TableWindows m_windows;
    // Declared before the menus that are built with a reference to it, as members are built in the
    // order of their declaration.
    MenuContext m_context;
    MainMenu m_mainMenu;
    CardMenu m_cardMenu{m_context};
    PileMenus m_pileMenus{m_context};
    PlayerMenus m_playerMenus{m_context};
    BackgroundMenu m_backgroundMenu{m_context};
    TableKeys m_keys;
};

} // namespace game
