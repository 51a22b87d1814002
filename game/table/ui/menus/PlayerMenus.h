#pragma once

#include "game/table/ui/menus/MenuGroup.h"

namespace game {

/// The menus of a player's area: that of the player, those of the life buttons, and the life dialog.
class PlayerMenus : public MenuGroup {
public:
    using MenuGroup::MenuGroup;

    void SetupPlayerMenu(int seat);
    /// `sign` is 1 for the plus button and -1 for the minus button.
    void PopUpLifeMenu(int seat, int sign);
    void AskLife(int seat);

private:
    void AddDeckItems(Menu& menu, int seat);
    void AddTurnItems(Menu& menu, int seat);
    void AddPileItems(Menu& menu, int seat);
    void AddSocialItems(Menu& menu, int seat);
    void AddGiveControlMenu(Menu& menu, int seat);

    void SaveDeck(int seat);
    void Reset(int seat);
};

} // namespace game
