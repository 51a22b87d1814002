/*
 * Applies records to the cards of the table. An executor checks its fields and returns a failure
 * before it touches a card; then it makes the change, notifies the table where needed and tells
 * the history through m_effects. PlayCard and SetCardState share ChangeState, which keeps the
 * flipped mark in the text in step with the flag. Cards are addressed by number, so a card must be
 * created before it is played, and be in play before the records that tap, mark or hand it over
 * can reach it.
 */
#include "game/table/executors/CardExecutors.h"

namespace game {
namespace {

constexpr int kTextCardText = 5110;
constexpr int kTextTurnsFaceDown = 9004;
constexpr int kTextTurnsFaceUp = 9005;
constexpr int kTextTaps = 9210;
constexpr int kTextUntaps = 9211;
constexpr int kTextCounterSet = 9212;
constexpr int kTextCounterCleared = 9213;
constexpr int kTextTextSet = 9214;
constexpr int kTextTextCleared = 9215;
constexpr int kTextGivesControl = 9216;
constexpr int kTextMarksCleared = 9217;

constexpr int kAllStateBits = 255;
constexpr auto kFlippedMark = "-Flipped-";

} // namespace

void ClearActionFlags(Table& table)
{
    for (const int number : table.CardsInPlay()) {
        // Cards without an action flag are passed over, so the table is not notified of cards that
        // stay the same.
        if (const CardPtr card = table.CardInPlay(number); card->State & CardState::kActions) {
            card->State &= ~CardState::kActions;
            table.NotifyCardChanged(number);
        }
    }
}

Result CardExecutors::CreateCard(const Record& record)
{
    const std::optional<int> id = record.StrictNumber("ID");
    const std::optional<int> number = record.StrictNumber("I");
    if (!id || !number)
        return kMalformed;
    // A missing or unreadable P becomes -1 and is left for CreateCards to judge; its failure is
    // passed on before the fields below are set.
    if (Result created = m_table.CreateCards(record.StrictNumber("P").value_or(-1), {*number}, {*id}); !created)
        return created;

    const CardPtr card = m_startup.GetCardByNumber(*number);
    // The card exists by now, so from here on the fields have no way to refuse the record.
    card->Tapped = record.Number("TAP") != 0;
    card->Counter = record.Text("CNT");
    card->Text = record.Text("TXT");
    card->IsToken = record.Number("TOK") != 0;
    return {};
}

Result CardExecutors::PlayCard(const Record& record)
{
    const CardPtr card = m_startup.GetCardByNumber(record.StrictNumber("I").value_or(0));
    if (!card)
        return kNoSuchCard;
    if (m_table.IsPlaced(*card))
        return Failure("the card is already on the table");

    const std::optional<QPoint> centre = PositionIn(record);
    // A missing S means state 0, while one outside the range, such as 256, makes the whole record
    // malformed.
    const std::optional<int> state = record.Has("S") ? NumberIn(record, "S", 0, kAllStateBits) : 0;
    if (!centre || !state)
        return kMalformed;
    // Without the key the card's own player controls it, as with the tokens that PlaceToken sends.
    const clsPlayer* controller =
        record.Has("CONTROLLER") ? PlayerAt(record, "CONTROLLER") : m_table.Player(card->GetPlayerIndex());
    if (!controller)
        return kNoSuchSeat;

    card->Controller = controller->GetIndex();
    // A restored card comes with its text as it is, even if someone has wiped the mark from it.
    if (m_effects.Quiet)
        card->State = *state;
    else
        ChangeState(*card, *state);
    // Comes last, so the card already has its controller and state when it is placed.
    m_table.CreatePlayCard(card, *centre);
    return {};
}

Result CardExecutors::TapCard(const Record& record)
{
    const CardPtr card = CardInPlayAt(record, "I");
    if (!card)
        return kNoSuchCard;

    // A toggle, not a value: two tables agree only if each applies the record once.
    card->Tapped = !card->Tapped;
    m_table.NotifyCardChanged(card->GetCardNumber());
    if (m_startup.Options.ShowTappedMessage)
        m_effects.Say(card->Tapped ? kTextTaps : kTextUntaps, ControllerName(*card), CardName(*card));
    return {};
}

Result CardExecutors::SetCardState(const Record& record)
{
    const CardPtr card = CardInPlayAt(record, "I");
    if (!card)
        return kNoSuchCard;
    // B is the complete new state and replaces the old one, so flags that shall stay must be in
    // it.
    const std::optional<int> state = NumberIn(record, "B", 0, kAllStateBits);
    if (!state)
        return kMalformed;

    // Everyone has seen the card or is about to, so these two lines may name it.
    if ((card->State ^ *state) & CardState::kFaceDown) {
        // Must come before ChangeState, after which the old and the new state would no longer
        // differ.
        m_effects.Alert(card->Controller, *state & CardState::kFaceDown ? kTextTurnsFaceDown : kTextTurnsFaceUp,
                        ControllerName(*card), CardSegment(m_table.GetCardTitle(*card)));
    }
    ChangeState(*card, *state);
    m_table.NotifyCardChanged(card->GetCardNumber());
    return {};
}

Result CardExecutors::UnstateAll(const Record&)
{
    ClearActionFlags(m_table);
    m_effects.Say(kTextMarksCleared);
    return {};
}

Result CardExecutors::SetCounter(const Record& record)
{
    const CardPtr card = CardInPlayAt(record, "I");
    if (!card)
        return kNoSuchCard;

    card->Counter = record.Text("TEXT");
    m_table.NotifyCardChanged(card->GetCardNumber());
    if (m_startup.Options.ShowTappedMessage)
        m_effects.Say(card->Counter.isEmpty() ? kTextCounterCleared : kTextCounterSet, CardName(*card), card->Counter);
    return {};
}

Result CardExecutors::SetCardText(const Record& record)
{
    const CardPtr card = CardInPlayAt(record, "I");
    if (!card)
        return kNoSuchCard;

    ChangeText(*card, record.Text("TEXT"));
    m_table.NotifyCardChanged(card->GetCardNumber());
    return {};
}

Result CardExecutors::GiveCardControlTo(const Record& record)
{
    const CardPtr card = CardInPlayAt(record, "S");
    if (!card)
        return kNoSuchCard;
    // The giver has to be found too, since the history line names them.
    const clsPlayer* giver = PlayerAt(record, "F");
    const clsPlayer* receiver = PlayerAt(record, "P");
    if (!giver || !receiver)
        return kNoSuchSeat;

    card->Controller = receiver->GetIndex();
    m_table.NotifyCardChanged(card->GetCardNumber());
    m_effects.Say(kTextGivesControl, giver->Name, CardName(*card), receiver->Name);
    return {};
}

void CardExecutors::ChangeState(clsCard& card, int state)
{
    // XOR shows whether the flag changes, and has to be read before the new state overwrites the
    // old one.
    const bool flips = (card.State ^ state) & CardState::kFlipped;
    card.State = state;
    if (!flips)
        return;

    // Flipping turns the text "Haste" into "-Flipped-Haste", and flipping back removes the mark
    // wherever it stands. A text that already has the mark gets no second one, as with the clone
    // of a flipped card.
    if (!(state & CardState::kFlipped))
        ChangeText(card, QString(card.Text).remove(kFlippedMark));
    else
        ChangeText(card, card.Text.contains(kFlippedMark) ? card.Text : kFlippedMark + card.Text);
}

void CardExecutors::ChangeText(clsCard& card, const QString& text)
{
    // Leaves notifying the table to the callers, which do so, or place the card, once their change
    // is complete.
    card.Text = text;
    if (m_startup.Options.ShowTappedMessage) {
        m_effects.Say(text.isEmpty() ? kTextTextCleared : kTextTextSet, m_startup.GetLangText(kTextCardText),
                      CardName(card), text);
    }
}

QString CardExecutors::ControllerName(const clsCard& card) const
{
    // Needs a controller that the table knows; PlayCard and GiveCardControlTo set it from a player
    // they have found.
    return m_table.Player(card.Controller)->Name;
}

QString CardExecutors::CardName(const clsCard& card) const
{
    // Takes the display name, unlike the face-up and face-down lines in SetCardState, which give
    // the title.
    return CardSegment(m_table.GetCardDisplayName(card));
}

} // namespace game
