/*
 * Declares the menu for a card given by number; its helpers take the Menu by reference, and the
 * inherited constructor builds it from the same MenuContext as the other menu groups.
 */
#pragma once

#include "game/table/ui/menus/MenuGroup.h"

namespace game {

/// The menu of a card in play.
class CardMenu : public MenuGroup {
public:
    using MenuGroup::MenuGroup;

    void SetupCardMenu(int number);

private:
    void AddFlagItems(Menu& menu, const clsCard& card);
    void AddLinkItems(Menu& menu, const clsCard& card);
    void AddLabelItems(Menu& menu, int number);
    void AddMoveItem(Menu& menu, const QString& name, int textId, int number, Zone zone);
    void SetupGiveControlMenu(Menu& menu, int number);
    QString AskAnew(int number, int promptId, QString clsCard::*label) const;
};

} // namespace game
