#pragma once

#include "game/table/ui/menus/MenuGroup.h"

namespace game {

/// The menus of the piles and the hand.
class PileMenus : public MenuGroup {
public:
    using MenuGroup::MenuGroup;

    /// Shows nothing to a user who may do nothing with that pile.
    void PopUp(int seat, Zone zone);

private:
    void AddLibraryItems(Menu& menu, int seat);
    void AddGraveyardItems(Menu& menu, int seat);
    void AddHandItems(Menu& menu, int seat);
    void AddShowItem(Menu& menu, const QString& name, int textId, int seat, Zone zone);
    void AddRevealMenu(Menu& menu, const QString& family, int everyoneTextId, int seat, Zone zone);
    void AddSeatItems(Menu& menu, const QString& family, int everyoneTextId, const std::function<void(int)>& choose);

    int Count(int seat, Zone zone) const;
    void DrawSeveral(int seat);
    void Mulligan(int seat);
};

} // namespace game
