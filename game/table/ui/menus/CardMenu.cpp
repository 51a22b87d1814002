/*
 * Builds the menu of a card in play from what the user may do with it. SetupCardMenu works out the
 * rights and adds the groups in the order in which they appear, through helpers that each add one
 * kind of item. The actions carry the card's number and not the card, and hand it to the card and
 * token commands when chosen. The menu closes by itself if its card leaves play.
 */
#include "game/table/ui/menus/CardMenu.h"

#include "common/ui/Controls.h"
#include "game/table/ui/commands/TableWindows.h"

namespace game {
namespace {

using namespace CardState;

constexpr int kPromptCounter = 10020;
constexpr int kPromptText = 10021;

} // namespace

void CardMenu::SetupCardMenu(int number)
{
    const CardPtr card = m_table.CardInPlay(number);
    if (!card)
        return;

    Menu& menu = NewMenu("mnuCard");
    // With the menu as context the connection ends when the menu is destroyed, so the reference
    // held by the lambda is not used after that.
    QObject::connect(&m_table, &Table::CardLeftPlay, &menu, [&menu, number](int gone) {
        if (gone == number)
            menu.Dismiss();
    });

    // Of another's card only the link items are set apart, and only from the information.
    const bool controlled = m_table.HasControl(card->Controller);
    // The controller counts, and so does the player in GetPlayerIndex, who may be another. That
    // player can give the control away but gets none of the items that move or mark the card.
    const bool concerned = controlled || m_table.HasControl(card->GetPlayerIndex());
    // A card that is already linked counts as well, since its link can be broken.
    const bool linkable = m_commands.Cards.CanLink(number) || card->LinkTo != 0;
    if (controlled) {
        AddMoveItem(menu, "mnuCardUnsummon", 1144, number, Zone::Hand);
        AddMoveItem(menu, "mnuCardBury", 1145, number, Zone::Graveyard);
    }
    AddFlagItems(menu, *card);
    if (concerned && linkable)
        menu.addSeparator();
    AddLinkItems(menu, *card);
    if (controlled) {
        menu.addSeparator();
        AddLabelItems(menu, number);
    }
    if (concerned)
        menu.addSeparator();
    if (controlled)
        AddMoveItem(menu, "mnuCardRemove", 1160, number, Zone::Removed);
    if (IsSeated()) {
        // Every seated user sees the item, greyed out where the card cannot be cloned.
        const bool faceUp = m_commands.Tokens.CanClone(number);
        menu.Add("mnuCardClone", 1161, faceUp, [=, this] { m_commands.Tokens.Clone(number); });
    }
    if (concerned)
        SetupGiveControlMenu(menu.AddMenu("mnuCardGiveControlTo", 1162), number);
    if (concerned || linkable)
        menu.addSeparator();
    // Offered to everybody, spectators included.
    menu.Add("mnuCardInfo", 1170,
             [=, this] { m_commands.Cards.ViewInfo(number, [this](int cardId) { m_windows.ShowCardInfo(cardId); }); });
    menu.PopUp();
}

void CardMenu::AddFlagItems(Menu& menu, const clsCard& card)
{
    const int number = card.GetCardNumber();
    // The inner lambda copies its values, as it runs long after this function has returned. Only
    // the attack without tapping passes false for `tap`.
    const auto addFlag = [&](const QString& name, int textId, int flag, bool tap = true) {
        return menu.Add(name, textId, [=, this] { m_commands.Cards.ToggleOwnCardFlag(number, flag, tap); });
    };

    const bool controlled = m_table.HasControl(card.Controller);
    if (controlled) {
        ShowKey(addFlag("mnuCardAttack", 1146, kAttacking), Qt::Key_F3);
        ShowKey(addFlag("mnuCardAttackNoTap", 1147, kAttacking, false), Qt::SHIFT | Qt::Key_F3);
        ShowKey(addFlag("mnuCardBlock", 1148, kBlocking), Qt::Key_F4);
        ShowKey(addFlag("mnuCardEffect", 1149, kUsesEffect), Qt::Key_F5);
        ShowKey(addFlag("mnuFaceDown", 1150, kFaceDown), Qt::Key_F6);
    }
    // Any seated user may target a card, so this one goes through ToggleCardFlag and not through
    // the command for one's own cards.
    if (IsSeated()) {
        ShowKey(menu.Add("mnuCardTargeted", 1151, [=, this] { m_commands.Cards.ToggleCardFlag(number, kTargeted); }),
                Qt::Key_F7);
    }
    if (!controlled)
        return;

    if (m_startup.FeatureFlags[Feature::kFlipCards]) {
        QAction* flip = addFlag("mnuCardFlip", 1165, kFlipped);
        ShowKey(flip, Qt::Key_F8);
        flip->setCheckable(true);
        // The check mark shows the state at the time the menu was built.
        flip->setChecked(card.State & kFlipped);
    }
    menu.Add("mnuCardTap", 1152, [=, this] { m_commands.Cards.Tap(number); });
    if (m_startup.FeatureFlags[Feature::kDoesNotUntap])
        addFlag("mnuCardDoesNotUntap", 1164, kDoesNotUntap);
}

void CardMenu::AddLinkItems(Menu& menu, const clsCard& card)
{
    const int number = card.GetCardNumber();
    // The two conditions are separate, so a card can be offered both items.
    if (m_commands.Cards.CanLink(number))
        menu.Add("mnuCardLink", 1154, [=, this] { m_commands.Cards.Link(number); });
    if (card.LinkTo != 0)
        menu.Add("mnuCardLinkBreak", 1155, [=, this] { m_commands.Cards.BreakLink(number); });
}

void CardMenu::AddLabelItems(Menu& menu, int number)
{
    menu.Add("mnuCardIncCounter", 1249, [=, this] { m_commands.Cards.StepCounter(number, 1); });
    menu.Add("mnuCardDecCounter", 1250, [=, this] { m_commands.Cards.StepCounter(number, -1); });
    // The question is an argument and is thus answered before SetCounter runs. The card may have
    // left play by then, which is why its number is passed and not the card.
    menu.Add("mnuCardSetCounter", 1157,
             [=, this] { m_commands.Cards.SetCounter(number, AskAnew(number, kPromptCounter, &clsCard::Counter)); });
    menu.Add("mnuCardSetText", 1158,
             [=, this] { m_commands.Cards.SetText(number, AskAnew(number, kPromptText, &clsCard::Text)); });
}

// `label` picks the member that is offered as the default, the counter or the text. It is read
// when the item is chosen, so a change made while the menu was open is included. If the card has
// left play, nothing is asked and the result is empty.
QString CardMenu::AskAnew(int number, int promptId, QString clsCard::*label) const
{
    const CardPtr card = m_table.CardInPlay(number);
    return card ? Prompt(m_startup.GetLangText(promptId), (*card).*label) : QString();
}

void CardMenu::AddMoveItem(Menu& menu, const QString& name, int textId, int number, Zone zone)
{
    menu.Add(name, textId, [=, this] { m_commands.Cards.MoveToPile(number, zone); });
}

void CardMenu::SetupGiveControlMenu(Menu& menu, int number)
{
    // One item for each occupied seat; a player who is not present is listed but greyed out.
    for (const clsPlayer* player : m_startup.Players.Occupied()) {
        const int seat = player->GetIndex();
        menu.Add(ItemName("mnuCardGiveControlToN", seat), LiteralCaption(player->Name), m_table.IsPresent(seat),
                 [=, this] { m_commands.Cards.GiveControlTo(number, seat); });
    }
}

} // namespace game
