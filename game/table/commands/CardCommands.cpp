/*
 * Turns what the user does to a card in play into records sent over the session link. Methods look
 * the card up by number when they run and do nothing if it has left play; those reserved for the
 * controller go through ControlledCard. Links are the exception to the records: they are written
 * straight into the card on this table.
 */
#include "game/table/commands/CardCommands.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using namespace CardState;

constexpr int kTextStoppedViewing = 9100;
constexpr int kTextViewing = 9138;

constexpr int kHighestCounter = 32767;

// In the English lines, %1 is the card and %2 its controller.
struct FlagLine {
    int Flag;
    int TextId;
    bool NamesController;
    const char* English;
};

// A flag without a row here is still toggled, but without a history line or any change of combat
// step.
constexpr FlagLine kFlagLines[] = {
    {kAttacking, 9105, true, "*%2 attacks with \t#%1"},
    {kBlocking, 9104, true, "*%2 defends with \t#%1"},
    {kUsesEffect, 9106, true, "*%2 Uses the effect of \t#%1 "},
    {kTargeted, 9107, false, "#%1\t* is targeted"},
    {kDoesNotUntap, 9147, false, "#%1\t* is set to not untap as normal"},
    {kFlipped, 9149, false, "#%1\t* is Flipped"},
};

// The actions exclude each other; the lasting flags survive everything.
int ToggledState(int state, int flag)
{
    // Clearing takes away this one bit and leaves the rest, even for an action.
    if (state & flag)
        return state & ~flag;
    return flag | (flag & kActions ? state & (kFaceDown | kDoesNotUntap | kFlipped) : state);
}

// An empty counter counts as 0, so a step of 1 gives 1. Text that is no number, or one beyond
// 32767 either way, gives nothing and the counter stays as it is. A negative value becomes 0
// whatever the step, a fraction is cut off first (2.7 and 1 give 3), and 32767 stays there when
// stepped up.
std::optional<int> SteppedCounter(const QString& counter, int step)
{
    const std::optional<double> value = counter.isEmpty() ? 0.0 : ParseNumber(counter);
    if (!value || std::abs(*value) > kHighestCounter)
        return std::nullopt;
    return *value < 0 ? 0 : std::clamp(int(*value) + step, 0, kHighestCounter);
}

} // namespace

CardPtr CardCommands::ControlledCard(int number) const
{
    const CardPtr card = m_table.CardInPlay(number);
    return card && m_table.HasControl(card->Controller) ? card : nullptr;
}

void CardCommands::ToggleCardFlag(int number, int flag, bool tap)
{
    const CardPtr card = m_table.CardInPlay(number);
    if (!card)
        return;

    // Only setting a flag is announced; clearing it sends just the S record.
    if (!(card->State & flag))
        AnnounceFlag(*card, flag, tap);
    // B carries the card's whole new state, not only the flag that changed.
    Send(Record("S").Add("I", number).Add("B", ToggledState(card->State, flag)));
}

void CardCommands::ToggleOwnCardFlag(int number, int flag, bool tap)
{
    if (IsControlled(number))
        ToggleCardFlag(number, flag, tap);
}

void CardCommands::AnnounceFlag(const clsCard& card, int flag, bool tap)
{
    const auto line = std::ranges::find(kFlagLines, flag, &FlagLine::Flag);
    // A tapped or blocking card gets no attack line, and no phase change or tap either, though the
    // caller still sends its new state.
    if (line == std::end(kFlagLines) || (flag == kAttacking && (card.Tapped || (card.State & kBlocking))))
        return;

    // The phase goes first because combat steps exist only in the combat phase. Further attackers
    // in the same step send neither record.
    if (flag == kAttacking && m_table.Turn().Combat != kAttackStep) {
        Send(Record("PHASE").Add("I", kCombatPhase));
        Send(Record("COMBAT").Add("I", kAttackStep));
    }
    if (flag == kAttacking && tap)
        Send(Record("T").Add("I", card.GetCardNumber()));
    if (flag == kBlocking && m_table.Turn().Combat != kBlockStep)
        Send(Record("COMBAT").Add("I", kBlockStep));

    const QString name = m_table.GetCardDisplayName(card);
    const QString controller = m_table.Player(card.Controller)->Name;
    // The numbered text takes the controller first, whereas the English line has the card as %1,
    // so the two argument orders differ on purpose.
    if (line->NamesController)
        Announce(line->TextId, {controller, name}, QString(line->English).arg(name, controller));
    else
        Announce(line->TextId, {name}, QString(line->English).arg(name));
}

void CardCommands::Tap(int number)
{
    if (IsControlled(number))
        Send(Record("T").Add("I", number));
}

// P names the card's owner, not its controller, so a card under somebody else's control goes back
// to its owner's pile.
void CardCommands::MoveToPile(int number, Zone zone)
{
    if (const CardPtr card = ControlledCard(number)) {
        Send(Record("M")
                 .Add("F", ZoneKeyword(Zone::Play))
                 .Add("T", ZoneKeyword(card->IsToken ? Zone::Void : zone))
                 .Add("P", card->GetPlayerIndex())
                 .Add("S", number));
    }
}

void CardCommands::StepCounter(int number, int step)
{
    const CardPtr card = ControlledCard(number);
    // A card that is gone or not controlled and a counter that cannot be stepped both end up as
    // nothing, and no record is sent.
    if (const std::optional<int> counter = card ? SteppedCounter(card->Counter, step) : std::nullopt)
        SetCounter(number, QString::number(*counter));
}

void CardCommands::SetCounter(int number, const QString& counter)
{
    if (IsControlled(number))
        Send(Record("SETCOUNTER").Add("I", number).Add("TEXT", counter));
}

void CardCommands::SetText(int number, const QString& text)
{
    if (IsControlled(number))
        Send(Record("SETCARDTEXT").Add("I", number).Add("TEXT", text));
}

void CardCommands::GiveControlTo(int number, int seat)
{
    const CardPtr card = m_table.CardInPlay(number);
    // Either the controller or the owner may do this, so an owner can take a card back. The
    // receiving seat must be occupied.
    if (card && (IsControlled(number) || m_table.HasControl(card->GetPlayerIndex())) && m_table.Player(seat))
        Send(Record("GIVECARDCONTROLTO").Add("F", m_startup.LocalPlayerIndex).Add("P", seat).Add("S", number));
}

// LastPlacedCard may be 0 or name a card no longer in play; the lookup then gives null and there
// is nothing to link. A card cannot follow itself, nor be linked again to the card it already
// follows.
bool CardCommands::CanLink(int number) const
{
    const CardPtr follower = m_table.CardInPlay(m_table.LastPlacedCard);
    return follower && m_table.CardInPlay(number) && m_table.LastPlacedCard != number && follower->LinkTo != number;
}

void CardCommands::Link(int number)
{
    // The link is stored in the follower and replaces any earlier one, so a card follows at most
    // one other.
    if (CanLink(number))
        m_table.CardInPlay(m_table.LastPlacedCard)->LinkTo = number;
}

void CardCommands::BreakLink(int number)
{
    // Ends only what this card follows; cards that follow it keep their links.
    if (const CardPtr card = m_table.CardInPlay(number))
        card->LinkTo = 0;
}

void CardCommands::ViewInfo(int number, const std::function<void(int cardId)>& show)
{
    const CardPtr card = m_table.CardInPlay(number);
    const bool faceDown = card && (card->State & kFaceDown);
    if (!card || (faceDown && !IsControlled(number)))
        return;

    // After a possessive, the name of a face-down card goes without its article.
    const QStringList arguments = {m_startup.GetLocalName(), m_startup.GetPossessiveName(card->GetPlayerIndex()),
                                   m_table.GetCardDisplayName(*card).section(' ', faceDown ? 1 : 0)};
    SendLangMessage(m_startup, m_link, kTextViewing, arguments);
    // The closing line is sent as soon as this returns, so `show` must not return before the
    // viewing is over. Both lines share arguments built beforehand, so they name the card alike
    // even if it changes meanwhile.
    show(card->GetID());
    SendLangMessage(m_startup, m_link, kTextStoppedViewing, arguments);
}

} // namespace game
