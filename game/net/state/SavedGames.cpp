/*
 * Saves the table to a file and puts a saved one back under the people who are present. Read first
 * replays the file on a separate Startup, so that an unusable one is refused before the real table
 * is touched. Load then notes who is there, replaces the table, seats the people again and sends
 * every seated client the new state. People are matched to saved seats by name where possible, and
 * those left over become spectators.
 */
#include "game/net/state/SavedGames.h"

#include "common/Security.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/VersionRules.h"
#include "game/net/cards/CardInfoRecords.h"
#include "game/net/seats/Seating.h"
#include "game/net/state/StateTransfer.h"
#include "game/net/state/TableSnapshot.h"
#include "game/table/Table.h"
#include "platform/Files.h"

#include <QScopeGuard>

#include <algorithm>
#include <set>

namespace game {
namespace {

qsizetype CountOf(const QList<Record>& records, const QString& command)
{
    return std::ranges::count(records, command, &Record::Command);
}

/// Lines that went missing leave records that are each sound.
bool IsComplete(const QList<Record>& state)
{
    // With 2 players there must be 2 SEAT, 2 CARDS and twice as many PILE records as kPiles has
    // entries. Only the numbers are compared; whether the records fit together shows in the
    // replay.
    const qsizetype players = CountOf(state, "LOADPLAYER");
    return CountOf(state, "SEAT") == players && CountOf(state, "CARDS") == players
           && CountOf(state, "PILE") == players * std::ssize(kPiles) && CountOf(state, "TURNSTATE") == 1
           && CountOf(state, "LOADSPECTATOR") == 0;
}

} // namespace

SavedGameRehearsal::SavedGameRehearsal(const ProgramFolder& folder)
    : m_stage(std::make_unique<Startup>(folder))
{
}

// Defined where Startup is a complete type, which the unique_ptr needs to delete it.
SavedGameRehearsal::~SavedGameRehearsal() = default;

Result SavedGameRehearsal::Check(const SavedGameFile& file)
{
    if (!IsComplete(file.State))
        return Failure("incomplete");

    // Declared before the table, so it runs after the table is destroyed. It clears the stage on
    // failure too, which leaves it empty for another check.
    const auto cleared = qScopeGuard([this] { Clear(); });
    Table table(*m_stage);
    for (const Record& record : file.State) {
        if (const Result restored = RestoreRecord(*m_stage, table, record); !restored)
            return Failure(record.Command() + ": " + restored.Error());
    }
    // With 10 C and 4 PLAY records, the table must report exactly 6 unplaced cards.
    if (table.UnplacedCards().size() != CountOf(file.State, "C") - CountOf(file.State, "PLAY"))
        return Failure("a card lies nowhere");
    return {};
}

/// A restore fills the seats and the cards, and card data only from a catalogue, which the stage has not opened.
void SavedGameRehearsal::Clear()
{
    for (int seat = 0; seat < kPlayerSeats; ++seat)
        m_stage->Players.Unload(seat);
    for (int seat = 0; seat < kSpectatorSeats; ++seat)
        m_stage->Spectators.Unload(seat);
    m_stage->Cards.Clear();
    m_stage->CardInfos.clear();
}

Result CheckSavedGame(const ProgramFolder& folder, const SavedGameFile& file)
{
    return SavedGameRehearsal(folder).Check(file);
}

SavedGames::SavedGames(const SessionContext& context, Seating& seating, StateTransfer& transfer)
    : m_context(context)
    , m_startup(context.Startup)
    , m_seating(seating)
    , m_transfer(transfer)
{
}

Result SavedGames::Save(const QString& path) const
{
    SavedGameFile file{MD5String(m_startup.GetLocalName())};

    // A set, so that several copies of a card share one CARDINFO record.
    std::set<int> ids;
    for (const CardPtr& card : m_startup.Cards)
        ids.insert(card->GetID());
    for (const int id : ids)
        file.CardInfos << CardInfoRecord(id, m_startup.GetCardInfo(id));

    file.State = DescribeTable(m_context);
    // ToLines adds its own STATEEND, and IsComplete would refuse a file with spectators in it.
    file.State.removeIf(
        [](const Record& record) { return record.Command() == u"LOADSPECTATOR" || record.Command() == u"STATEEND"; });
    return WriteLines(path, file.ToLines());
}

Expected<SavedGameFile> SavedGames::Read(const QString& path) const
{
    const Expected<QString> text = ReadTextFile(path);
    if (!text)
        return Failure(text.Error());
    Expected<SavedGameFile> file = SavedGameFile::Parse(*text);
    if (!file)
        return file;
    // Uses the folder but not the running game's state, so a refusal leaves the table as it was.
    if (const Result sound = CheckSavedGame(m_startup.Folder, *file); !sound)
        return Failure(sound.Error());
    return file;
}

Result SavedGames::Load(const SavedGameFile& file)
{
    // Whoever is half-way through a switch stays a spectator.
    QList<Person> players;
    // Copies are taken because Restore empties the seats. Players who are already lost are not
    // carried over.
    for (const clsPlayer* player : m_startup.Players.Occupied()) {
        if (player->tcpClient != kLostSocket && m_context.Net.GetSpectatorIndex(player->tcpClient) < 0)
            players << Person{*player, player->Picture};
    }
    QList<Participant> spectators;
    for (const clsSpectator* spectator : m_startup.Spectators.Occupied())
        spectators << *spectator;

    // A failure is returned only at the end, so that people get seats and clients get the table
    // even then.
    const Result restored = Restore(file);
    // Former spectators go back to their old indexes before any leftover player takes a free one.
    for (const Participant& spectator : std::as_const(spectators))
        m_context.Table.LoadSpectator(spectator.GetIndex(), spectator);
    for (const Person& person : SeatPlayers(players))
        SeatAsSpectator(person.Who);

    // UnloadAll has reset both indexes and the seats may have changed hands, so they are looked up
    // again by socket.
    m_startup.LocalPlayerIndex = m_context.Net.GetClientIndex(kOwnSocket);
    m_startup.LocalSpectatorIndex = m_context.Net.GetSpectatorIndex(kOwnSocket);
    m_context.Table.CalcPlayArea();
    m_context.Table.NotifyEverythingChanged();
    m_context.Versions.SetClientVersions({}, false);
    for (const int socket : m_context.Net.tcpServer.SocketsAt(Server::Stage::Seated))
        m_transfer.SendAnew(socket);
    return restored;
}

Result SavedGames::Restore(const SavedGameFile& file)
{
    m_seating.UnloadAll();
    for (const Record& record : file.CardInfos) {
        const std::optional<clsCardInfo> info = ReadCardInfoRecord(record);
        // Card data that is already known wins over the file's, and an unreadable record is
        // skipped without failing the load.
        if (info && !FindCardInfo(m_startup, info->CardID))
            m_startup.AddCardInfo(*info);
    }
    for (const Record& record : file.State) {
        if (const Result restored = RestoreRecord(m_startup, m_context.Table, record); !restored)
            return restored;
    }
    return {};
}

QList<SavedGames::Person> SavedGames::SeatPlayers(QList<Person> people)
{
    const QList<clsPlayer*> seats = m_startup.Players.Occupied();
    // Here the lost socket means that nobody has been put into the seat yet.
    for (clsPlayer* seat : seats)
        seat->tcpClient = kLostSocket;

    // First those whose name is on a seat, then anybody for what remains. If A and B were saved
    // and B and C are present, B gets his own seat and C gets A's. A seat nobody takes stays lost
    // under its saved name, so its owner can still claim it through Usher::FindSeat.
    for (const bool byName : {true, false}) {
        for (clsPlayer* seat : seats) {
            const auto person = std::ranges::find_if(
                people, [&](const Person& each) { return !byName || each.Who.Name == seat->Name; });
            if (seat->tcpClient != kLostSocket || person == people.end())
                continue;
            Reseat(*seat, person->Who);
            seat->Picture = person->Picture;
            // Last, as the iterator is of no use afterwards. Whoever remains in the list found no
            // seat.
            people.erase(person);
        }
    }
    for (const clsPlayer* seat : seats)
        m_context.Table.NotifySeatChanged(seat->GetIndex());
    return people;
}

void SavedGames::SeatAsSpectator(const Participant& who)
{
    // Without a free place the person cannot stay, so the connection is ended with the reason.
    if (!m_context.Table.LoadSpectator(m_startup.Spectators.FirstFree(), who))
        m_context.Net.tcpServer.DisconnectClient(who.tcpClient, "Too many spectators");
}

} // namespace game
