/*
 * Declares the main menu, which PopUp builds anew from the Add methods; WindowModes is held by
 * reference because its actions are reused in each showing, so it must outlive this object.
 */
#pragma once

#include "game/table/ui/menus/MenuGroup.h"

namespace game {

class WindowModes;

/// The main menu with its option submenus.
class MainMenu : public MenuGroup {
public:
    MainMenu(const MenuContext& context, WindowModes& modes);

    void PopUp();

private:
    void AddSessionItems(Menu& menu);
    void AddMoreOptions(Menu& menu);
    void AddCardOptions(Menu& menu);
    void AddDatabaseItems(Menu& menu);
    QAction* AddOption(Menu& menu, const QString& name, int textId, bool GameOptions::*option);
    void SetOption(bool GameOptions::*option, bool on);

    void ChangeColor();

    WindowModes& m_modes;
};

} // namespace game
