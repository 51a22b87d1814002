/*
 * Sends records for phases, combat steps and turns, and announces dice and coins. NextPhase and
 * NextCombat read the present turn from the table, work out what follows and pass it to
 * SelectPhase and SelectCombat. The results of die and coin are drawn here and go out just as
 * announcements.
 */
#include "game/table/commands/TurnCommands.h"

namespace game {
namespace {

constexpr int kTextRolled = 9101;
constexpr int kTextHeads = 9102;
constexpr int kTextTails = 9103;

constexpr int kDieFaces = 6;

} // namespace

void TurnCommands::SelectPhase(int phase)
{
    Send(Record("PHASE").Add("I", phase));
}

void TurnCommands::SelectCombat(int step)
{
    Send(Record("COMBAT").Add("I", m_table.Turn().Phase == kCombatPhase ? step : kNoCombat));
}

void TurnCommands::EndOfTurn()
{
    Send(Record("EoT").Add("eot", kEndOfTurnAnnounced));
}

void TurnCommands::SetActivePlayer(int seat)
{
    if (m_table.Player(seat))
        Send(Record("SETACTIVEPLAYER").Add("I", seat));
}

void TurnCommands::NextPhase()
{
    if (!ChoosePlayer())
        return;

    // Wraps around: after phase kPhases - 1 comes phase 0.
    SelectPhase((m_table.Turn().Phase + 1) % kPhases);
    SelectCombat(kNoCombat);
}

void TurnCommands::NextCombat()
{
    if (!ChoosePlayer())
        return;

    const int step = (m_table.Turn().Combat + 1) % kCombatSteps;
    // The phase goes first because SelectCombat looks it up in the table, and outside combat it
    // would send kNoCombat in place of the step.
    SelectPhase(kCombatPhase);
    SelectCombat(step);
}

void TurnCommands::Start()
{
    if (ChoosePlayer())
        Send(Record("Turn").Add("NB", 0));
}

void TurnCommands::TakeAnotherTurn()
{
    if (!m_table.HasControl(m_table.Turn().ActivePlayer))
        return;

    Send(Record("EoT").Add("eot", kAnotherTurnAnnounced));
    // Goes out after the end of the turn, so that this seat is the last one named as active.
    SetActivePlayer(m_startup.LocalPlayerIndex);
}

void TurnCommands::UntapAll()
{
    if (const clsPlayer* player = ChoosePlayer())
        Send(Record("UNTAPALL").Add("SOURCE", player->GetIndex()));
}

void TurnCommands::RollDie()
{
    if (const clsPlayer* player = ChoosePlayer()) {
        // bounded(6) yields 0 to 5, hence the 1 added.
        const QString pips = QString::number(m_startup.Random.bounded(kDieFaces) + 1);
        Announce(kTextRolled, {player->Name, pips}, "*" + player->Name + " rolled \t#" + pips);
    }
}

void TurnCommands::FlipCoin()
{
    if (const clsPlayer* player = ChoosePlayer()) {
        const bool heads = m_startup.Random.bounded(2) == 1;
        Announce(heads ? kTextHeads : kTextTails, {player->Name},
                 "*" + player->Name + " tossed \t#" + (heads ? "heads" : "tails"));
    }
}

} // namespace game
