/*
 * Turns pointer moves over the table's controls into three effects: the big card view shows a
 * card, a short rest on a card's strip brings out its whole text, and m_mouseCard keeps the card
 * that the keys act on. MoveOver sorts by kind of control, and FollowCard keeps both stored
 * numbers right when the table changes a card or takes it away.
 */
#include "game/table/ui/input/CardHover.h"

#include "game/foundation/clsDeck.h"
#include "game/table/Table.h"
#include "game/table/ui/panel/BigCardView.h"
#include "game/table/ui/scene/TableScene.h"

#include <chrono>

namespace game {

namespace {

constexpr std::chrono::milliseconds kRestTime(300);

} // namespace

CardHover::CardHover(const Table& table, TableScene& scene, BigCardView& bigCard)
    : m_table(table)
    , m_scene(scene)
    , m_bigCard(bigCard)
{
    m_rest.setSingleShot(true);
    m_rest.setTimerType(Qt::PreciseTimer);
    m_rest.setInterval(kRestTime);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        m_scene.ShowWholeText(m_hoverCard);
        m_mouseCard = m_hoverCard;
    });
    for (const auto signal : {&Table::CardChanged, &Table::CardMoved, &Table::CardLeftPlay})
        connect(&table, signal, this, &CardHover::FollowCard);
}

void CardHover::MoveOver(ControlRef control)
{
    const auto [name, index] = control;
    if (IsCardControl(name)) {
        if (const CardPtr card = m_table.CardInPlay(index))
            MoveOverCard(*card, name);
    } else if (ZoneOf(name) && name != Control::lstHand) {
        ShowZoneTopCard(index, *ZoneOf(name));
    } else if (name == Control::imgBackground || name == Control::picPlayer || name == Control::lblPlayerBack) {
        EndCardHover();
        m_mouseCard = 0;
    }
}

void CardHover::EndCardHover()
{
    m_rest.stop();
    m_scene.HideWholeText();
    m_hoverCard = 0;
}

void CardHover::MoveOverCard(const clsCard& card, Control control)
{
    const int number = card.GetCardNumber();
    if (control != Control::lblTapped)
        ShowIfFaceUp(card);
    if (control == Control::imgPlayCard || control == Control::lblTapped) {
        EndCardHover();
    } else if (control == Control::lblPlayCard && m_hoverCard != number) {
        // Ends the former card's text and timer. Going from the strip of card 12 to that of card
        // 15 starts a new 300 ms rest, while moves within one strip leave the timer running.
        EndCardHover();
        m_hoverCard = number;
        m_rest.start();
    }
    m_mouseCard = number;
}

void CardHover::ShowZoneTopCard(int seat, Zone zone)
{
    const clsDeck* pile = m_table.Pile(seat, zone);
    // An empty or hidden pile leaves the big card as it was, but the keys still lose their card.
    if (pile && pile->GetCount() > 0 && m_table.CanSee(seat, zone))
        m_bigCard.ShowBigCard(pile->GetCard(1));
    m_mouseCard = 0;
}

void CardHover::ShowIfFaceUp(const clsCard& card)
{
    if (!(card.State & CardState::kFaceDown))
        m_bigCard.ShowBigCard(card.GetID(), card.State & CardState::kFlipped);
}

void CardHover::FollowCard(int number)
{
    // A change ends the whole text even if the card stays in play; the next move over its strip
    // starts the rest anew.
    if (number == m_hoverCard)
        EndCardHover();
    if (number != m_mouseCard)
        return;
    if (const CardPtr card = m_table.CardInPlay(number))
        ShowIfFaceUp(*card);
    else
        m_mouseCard = 0;
}

} // namespace game
