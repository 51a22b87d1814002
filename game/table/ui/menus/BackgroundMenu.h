#pragma once

#include "game/table/ui/menus/MenuGroup.h"

namespace game {

/// The menu of the bare table: a player makes tokens there, a spectator asks for a seat.
class BackgroundMenu : public MenuGroup {
public:
    using MenuGroup::MenuGroup;

    /// `place` is where the table was pressed, in wire units.
    void PopUp(const QPoint& place);

private:
    void BuildTokenMenus(Menu& menu, const QPoint& place);
    void CreateTokens(int cardId, const QPoint& place);
};

} // namespace game
