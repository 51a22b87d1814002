/*
 * Applies the records that drive the turn: phase, combat step, end-of-turn announcements, turn
 * number, active player and untapping. The executors copy the TurnState from the table, change it
 * and set it back as a whole. SetPhase and UntapAll both go through EnterPhase, so a new phase
 * starts outside combat. SetActivePlayer opens a turn and may queue an UNTAPALL record, which
 * arrives at UntapAll later.
 */
#include "game/table/executors/TurnExecutors.h"

#include "game/table/executors/CardExecutors.h"

namespace game {
namespace {

constexpr int kTextFirstPhase = 7001;
constexpr int kTextFirstCombatStep = 7006;
constexpr int kTextPhase = 9270;
constexpr int kTextCombatStep = 9271;
constexpr int kTextEndOfTurn = 9272;
constexpr int kTextAnotherTurn = 9273;
constexpr int kTextGameStarts = 9274;
constexpr int kTextTurnNumber = 9275;
constexpr int kTextTurnBegins = 9276;
constexpr int kTextUntapsAll = 9277;

constexpr int kHighestTurnNumber = 32767;

} // namespace

Result TurnExecutors::SetPhase(const Record& record)
{
    const std::optional<int> phase = NumberIn(record, "I", 0, kPhases - 1);
    if (!phase)
        return kMalformed;

    // Naming the present phase again leaves the combat step alone.
    if (*phase != m_table.Turn().Phase) {
        EnterPhase(*phase);
        m_effects.Say(kTextPhase, m_startup.GetLangText(kTextFirstPhase + *phase));
    }
    return {};
}

Result TurnExecutors::SetCombat(const Record& record)
{
    const std::optional<int> step = NumberIn(record, "I", 0, kCombatSteps - 1);
    if (!step)
        return kMalformed;

    TurnState turn = m_table.Turn();
    // Outside the combat phase the step is ignored and the record still succeeds, as does
    // repeating the present step.
    if (turn.Phase != kCombatPhase || turn.Combat == *step)
        return {};

    const int before = std::exchange(turn.Combat, *step);
    m_table.SetTurn(turn);
    // The step texts begin with the attack step, which gives 7006. Leaving combat has no text.
    if (*step != kNoCombat)
        m_effects.Say(kTextCombatStep, m_startup.GetLangText(kTextFirstCombatStep + *step - kAttackStep));
    // A sound marks only these two transitions; going straight from no combat to blocking is
    // silent.
    if (before == kNoCombat && *step == kAttackStep)
        m_effects.Play(&GameOptions::SoundCombat);
    else if (before == kAttackStep && *step == kBlockStep)
        m_effects.Play(&GameOptions::SoundDefence);
    return {};
}

Result TurnExecutors::AddEndOfTurn(const Record& record)
{
    const std::optional<int> flags = NumberIn(record, "eot", 1, kEndOfTurnAnnounced | kAnotherTurnAnnounced);
    if (!flags)
        return kMalformed;

    TurnState turn = m_table.Turn();
    // Announcements add up until SetActivePlayer replaces the state.
    turn.EndOfTurn |= *flags;
    m_table.SetTurn(turn);
    // If both flags arrive together, only the further turn is told.
    m_effects.Say(*flags & kAnotherTurnAnnounced ? kTextAnotherTurn : kTextEndOfTurn);
    return {};
}

Result TurnExecutors::SetTurnNumber(const Record& record)
{
    const std::optional<int> number = NumberIn(record, "NB", 0, kHighestTurnNumber);
    if (!number)
        return kMalformed;

    TurnState turn = m_table.Turn();
    turn.Number = *number;
    m_table.SetTurn(turn);
    m_effects.Say(*number == 0 ? kTextGameStarts : kTextTurnNumber, *number);
    return {};
}

Result TurnExecutors::SetActivePlayer(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    const int seat = player->GetIndex();
    const TurnState last = m_table.Turn();
    // Naming the active player again is a new turn only if another turn was announced. In turn 4
    // the number stays 4 without the announcement and becomes 5 with it; at 32767 it no longer
    // rises.
    const bool isNewTurn = seat != last.ActivePlayer || (last.EndOfTurn & kAnotherTurnAnnounced);
    const int number = isNewTurn && last.Number < kHighestTurnNumber ? last.Number + 1 : last.Number;
    // The fields not named here fall back to their defaults, even when the turn number stays. What
    // is needed of the old state is therefore read from `last`.
    m_table.SetTurn({.Number = number, .ActivePlayer = seat});
    ClearActionFlags(m_table);

    m_effects.Say(kTextTurnBegins, number, player->Name);
    m_effects.Play(&GameOptions::SoundActive);
    m_effects.ReportPileCounts(*player);
    // Only the table that controls the seat queues this, since the option is a local setting.
    if (isNewTurn && m_startup.Options.AutoUntap && m_table.HasControl(seat))
        m_effects.FollowUp(Record("UNTAPALL").Add("SOURCE", seat));
    if (!m_effects.Quiet)
        m_table.NotifyTurnBegan();
    return {};
}

Result TurnExecutors::UntapAll(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "SOURCE");
    if (!player)
        return kNoSuchSeat;

    // Skipped when the phase is already 0, so that its sound is not played again.
    if (m_table.Turn().Phase != 0)
        EnterPhase(0);
    for (const int number : m_table.CardsInPlay()) {
        const CardPtr card = m_table.CardInPlay(number);
        // The controller decides, so a card handed to another player untaps with that player's
        // cards.
        if (card->Controller == player->GetIndex() && card->Tapped && !(card->State & CardState::kDoesNotUntap)) {
            card->Tapped = false;
            m_table.NotifyCardChanged(number);
        }
    }
    m_effects.Say(kTextUntapsAll, player->Name);
    return {};
}

void TurnExecutors::EnterPhase(int phase)
{
    TurnState turn = m_table.Turn();
    turn.Phase = phase;
    turn.Combat = kNoCombat;
    m_table.SetTurn(turn);
    m_effects.Play(&GameOptions::SoundPhase);
}

} // namespace game
