/*
 * Routes a table record to the code that carries it out. The constructor builds five executor
 * groups around one Effects object and binds their methods to command names; Apply looks the
 * command up there and hands back the executor's Result. History lines are the exception: they
 * need the source, which the bound executors do not take, so they are handled here and stay out of
 * the table. ApplyQuietly takes the same path with m_effects.Quiet raised. Records that the
 * executors queue meanwhile wait in m_effects until TakeFollowUps is called.
 */
#include "game/table/executors/Executors.h"

#include <QScopedValueRollback>

namespace game {
namespace {

constexpr QStringView kHistoryCommand = u"H";

} // namespace

using std::bind_front;

// An entry binds the address of a group held in this object, so it is good only while the object
// lives, and a copy would go on calling the groups of its source. Some commands share a method and
// differ in a bound first argument: SETLIBRARYVISIBLE calls Reveal(Zone::Library, record). A
// command added here is known to Knows and Apply at once.
Executors::Executors(Startup& startup, Table& table)
    : m_startup(startup)
    , m_effects(startup)
    , m_cards(startup, table, m_effects)
    , m_moves(startup, table, m_effects)
    , m_piles(startup, table, m_effects)
    , m_seats(startup, table, m_effects)
    , m_turns(startup, table, m_effects)
    , m_byCommand{
          {"C", bind_front(&CardExecutors::CreateCard, &m_cards)},
          {"PLAY", bind_front(&CardExecutors::PlayCard, &m_cards)},
          {"T", bind_front(&CardExecutors::TapCard, &m_cards)},
          {"S", bind_front(&CardExecutors::SetCardState, &m_cards)},
          {"UNSTATEALL", bind_front(&CardExecutors::UnstateAll, &m_cards)},
          {"SETCOUNTER", bind_front(&CardExecutors::SetCounter, &m_cards)},
          {"SETCARDTEXT", bind_front(&CardExecutors::SetCardText, &m_cards)},
          {"GIVECARDCONTROLTO", bind_front(&CardExecutors::GiveCardControlTo, &m_cards)},

          {"M", bind_front(&MoveExecutors::MoveCards, &m_moves)},
          {"O", bind_front(&MoveExecutors::MovePlayCard, &m_moves)},

          {"A", bind_front(&PileExecutors::AddLibraryCards, &m_piles)},
          {"PLAYCLEAR", bind_front(&PileExecutors::PlayClear, &m_piles)},
          {"PLAYRESET", bind_front(&PileExecutors::ExecutePlayReset, &m_piles)},
          {"LIBRARYSHUFFLED", bind_front(&PileExecutors::LibraryShuffled, &m_piles)},
          {"HAND", bind_front(&PileExecutors::SetHandContents, &m_piles)},
          {"VISIBLE", bind_front(&PileExecutors::SetVisible, &m_piles)},
          {"SETHANDVISIBLE", bind_front(&PileExecutors::Reveal, &m_piles, Zone::Hand)},
          {"SETLIBRARYVISIBLE", bind_front(&PileExecutors::Reveal, &m_piles, Zone::Library)},
          {"SETTEMPSTACKVISIBLE", bind_front(&PileExecutors::Reveal, &m_piles, Zone::TempStack)},
          {"SETHANDCONTROL", bind_front(&PileExecutors::SetHandControl, &m_piles)},

          {"SETLIFE", bind_front(&SeatExecutors::SetLife, &m_seats)},
          {"SETDECKNAME", bind_front(&SeatExecutors::SetDeckName, &m_seats)},
          {"ALLOWSAVING", bind_front(&SeatExecutors::SetAllowSaving, &m_seats)},
          {"SETPLAYERNAME", bind_front(&SeatExecutors::SetPlayerName, &m_seats)},
          {"SETSPECTATORNAME", bind_front(&SeatExecutors::SetSpectatorName, &m_seats)},
          {"SETPLAYERCOLOR", bind_front(&SeatExecutors::SetPlayerColor, &m_seats)},
          {"SETSPECTATORCOLOR", bind_front(&SeatExecutors::SetSpectatorColor, &m_seats)},
          {"TARGETPLAYER", bind_front(&SeatExecutors::TargetPlayer, &m_seats)},
          {"SLAPPLAYER", bind_front(&SeatExecutors::SlapPlayer, &m_seats)},
          {"MOVEPLAYER", bind_front(&SeatExecutors::MovePlayer, &m_seats)},
          {"HIDEREMOVED", bind_front(&SeatExecutors::ShowPiles, &m_seats, ShownPiles::Graveyard)},
          {"SHOWREMOVED", bind_front(&SeatExecutors::ShowPiles, &m_seats, ShownPiles::Removed)},
          {"SHOWTEMPSTACK", bind_front(&SeatExecutors::ShowPiles, &m_seats, ShownPiles::TempStack)},
          {"SHOWSIDEBOARD", bind_front(&SeatExecutors::ShowPiles, &m_seats, ShownPiles::Sideboard)},
          {"UNLOADPLAYER", bind_front(&SeatExecutors::UnloadPlayer, &m_seats)},
          {"UNLOADSPECTATOR", bind_front(&SeatExecutors::UnloadSpectator, &m_seats)},

          {"PHASE", bind_front(&TurnExecutors::SetPhase, &m_turns)},
          {"COMBAT", bind_front(&TurnExecutors::SetCombat, &m_turns)},
          {"EOT", bind_front(&TurnExecutors::AddEndOfTurn, &m_turns)},
          {"TURN", bind_front(&TurnExecutors::SetTurnNumber, &m_turns)},
          {"SETACTIVEPLAYER", bind_front(&TurnExecutors::SetActivePlayer, &m_turns)},
          {"UNTAPALL", bind_front(&TurnExecutors::UntapAll, &m_turns)},
      }
{
}

bool Executors::Knows(const QString& command) const
{
    // The history command has no entry in the table, so it needs its own test here, as in Apply.
    return command == kHistoryCommand || m_byCommand.contains(command);
}

// `source` reaches only the history line. A command without an entry is a failure, not a silent
// success.
Result Executors::Apply(const Record& record, std::optional<int> source)
{
    const QString command = record.Command();
    if (command == kHistoryCommand)
        return AddHistoryLine(record, source);

    const auto executor = m_byCommand.constFind(command);
    if (executor == m_byCommand.cend())
        return Failure("unknown record");
    return (*executor)(record);
}

Result Executors::ApplyQuietly(const Record& record)
{
    // The former value comes back on each way out, so a call made while Quiet is already set
    // leaves it set.
    const QScopedValueRollback quiet(m_effects.Quiet, true);
    return Apply(record, std::nullopt);
}

Result Executors::AddHistoryLine(const Record& record, std::optional<int> source)
{
    // Tested before Quiet, so a record without text fails in both modes.
    if (!record.Has("T"))
        return kMalformed;

    // A quiet run drops the line but still succeeds. COLOR goes on as an optional, so a record
    // without a colour is accepted.
    if (!m_effects.Quiet)
        m_startup.History.AddText(record.Text("T"), source.has_value(), source, record.StrictNumber("COLOR"));
    return {};
}

} // namespace game
