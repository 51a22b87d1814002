/*
 * Runs the vote that precedes a sealed game. The host keeps at most one open request: Request
 * notes the players present and asks all but the requester, Accept and Decline strike seats off
 * Undecided, and the prepared start record is announced once that list is empty. A refusal, or the
 * departure of anybody concerned, ends the request instead. PlayerSeated and PlacesChanged keep
 * the lists in step with the seats while the vote runs. On the receiving side, Asked, Withdrawn
 * and Start turn the host's records into signals.
 */
#include "game/net/questions/SealedRequests.h"

#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/table/Table.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextRequested = 9320;
constexpr int kTextDeclined = 9321;
constexpr int kTextPlayerGone = 9322;
constexpr int kTextStarted = 9323;

Record SealedRecord(const QString& command, int seat, const QString& starterDecks, const QString& boosterPacks)
{
    return Record(command).Add("I", seat).Add("STARTER", starterDecks).Add("BOOSTER", boosterPacks);
}

// Copies these three fields alone, so nothing else that the sender put into the request travels
// on.
Record SealedRecord(const QString& command, const Record& request)
{
    return SealedRecord(command, request.Number("I"), request.Text("STARTER"), request.Text("BOOSTER"));
}

} // namespace

SealedRequests::SealedRequests(const SessionContext& context)
    : m_context(context)
{
}

void SealedRequests::RequestSealed(const QString& starterDecks, const QString& boosterPacks)
{
    const int seat = m_context.Startup.LocalPlayerIndex;
    if (seat >= 0)
        m_context.Net.AskHost(SealedRecord("REQUESTSEALED", seat, starterDecks, boosterPacks));
}

void SealedRequests::Answer(bool accepted)
{
    m_context.Net.AskHost(
        Record(accepted ? "ACCEPTSEALED" : "DECLINESEALED").Add("I", m_context.Startup.LocalPlayerIndex));
}

Result SealedRequests::Request(int socket, const Record& record)
{
    if (!IsFromOwnSeat(socket, record))
        return kNotAllowed;

    // A newer request replaces one that somebody never answers.
    Withdraw();
    const int requester = record.Number("I");
    // The start record is built now, since the answers to come carry only a seat and not the
    // decks.
    m_open = {SealedRecord("STARTSEALED", record)};
    for (const clsPlayer* player : m_context.Startup.Players.Occupied()) {
        if (m_context.Table.IsPresent(player->GetIndex()))
            m_open->Names.insert(player->GetIndex(), player->Name);
    }
    m_open->Undecided = m_open->Names.keys();
    m_open->Undecided.removeOne(requester);

    // A copy, so that the loop below does not depend on m_open staying unchanged while records go
    // out.
    const QList<int> asked = m_open->Undecided;
    if (!asked.isEmpty())
        SendLangMessage(m_context.Startup, m_context.Link, kTextRequested, {m_open->Names[requester]});
    for (const int seat : asked)
        m_context.Net.Answer(m_context.Startup.Players[seat]->tcpClient, SealedRecord("REQUESTSEALED", record));
    // With nobody else present the list is empty already, and the game starts here.
    StartWhenAgreed();
    return {};
}

Result SealedRequests::Accept(int socket, const Record& record)
{
    if (!Awaits(socket, record))
        return kNotAsked;
    m_open->Undecided.removeOne(record.Number("I"));
    StartWhenAgreed();
    return {};
}

Result SealedRequests::Decline(int socket, const Record& record)
{
    if (!Awaits(socket, record))
        return kNotAsked;
    // Struck off before End, because Withdraw writes to everybody who is still undecided and the
    // one who declined needs no notice.
    m_open->Undecided.removeOne(record.Number("I"));
    End(kTextDeclined, record.Number("I"));
    return {};
}

Result SealedRequests::StartAlone(int socket, const Record& record)
{
    if (!IsFromOwnSeat(socket, record) || m_context.Net.PlayerSockets().size() > 1)
        return kNotAllowed;
    const Record start = SealedRecord("STARTSEALED", record);
    m_context.Net.tcpServer.Broadcast(start, Server::Pace::AtOnce, socket);
    return Start(start);
}

void SealedRequests::PlayerGone(int seat)
{
    // Names also holds the requester and those who have agreed, so their leaving ends the request
    // as well.
    if (m_open && m_open->Names.contains(seat))
        End(kTextPlayerGone, seat);
}

void SealedRequests::PlayerSeated(int seat)
{
    const clsPlayer* player = m_context.Startup.Players[seat];
    // Somebody in Names is the requester or has been asked already, and must not get the question
    // twice.
    if (!m_open || m_open->Names.contains(seat) || !player || !m_context.Table.IsPresent(seat))
        return;
    m_open->Names.insert(seat, player->Name);
    m_open->Undecided << seat;
    m_context.Net.Answer(player->tcpClient, SealedRecord("REQUESTSEALED", m_open->Start));
}

void SealedRequests::PlacesChanged(int first, int second)
{
    if (!m_open)
        return;
    // Seats outside the pair map to themselves: when 1 and 2 change, an undecided list of 1 and 3
    // becomes 2 and 3.
    const QMap<int, int> moves = {{first, second}, {second, first}};
    for (int& seat : m_open->Undecided)
        seat = moves.value(seat, seat);
    // Built anew, since moving seat 1 to 2 within the same map would overwrite the name that 2
    // still holds.
    const QMap<int, QString> names = std::exchange(m_open->Names, {});
    for (const auto& [seat, name] : names.asKeyValueRange())
        m_open->Names.insert(moves.value(seat, seat), name);
}

void SealedRequests::Withdraw()
{
    const std::optional<OpenRequest> open = std::exchange(m_open, std::nullopt);
    if (!open)
        return;
    for (const int seat : open->Undecided) {
        // A player who left may have been undecided, and the seat can then be empty.
        if (const clsPlayer* player = m_context.Startup.Players[seat])
            m_context.Net.Answer(player->tcpClient, Record("DECLINESEALED").Add("I", open->Start.Number("I")));
    }
}

Result SealedRequests::Asked(const Record& record)
{
    const clsPlayer* requester = m_context.Startup.Players[record.Number("I", -1)];
    if (!requester)
        return kBadSeat;
    emit SealedAsked(requester->Name, record.Text("STARTER"), record.Text("BOOSTER"));
    return {};
}

Result SealedRequests::Withdrawn(const Record&)
{
    emit SealedWithdrawn();
    return {};
}

Result SealedRequests::Start(const Record& record)
{
    Startup& startup = m_context.Startup;
    startup.History.AddText(startup.GetLangText(kTextStarted));
    // The history line is written in any case, but only a user with a seat begins to play.
    if (startup.LocalPlayerIndex >= 0)
        emit StartSealed(record.Text("STARTER"), record.Text("BOOSTER"));
    return {};
}

bool SealedRequests::IsFromOwnSeat(int socket, const Record& record) const
{
    const int seat = m_context.Net.GetClientIndex(socket);
    return seat >= 0 && record.Number("I", -1) == seat;
}

bool SealedRequests::Awaits(int socket, const Record& record) const
{
    return m_open && IsFromOwnSeat(socket, record) && m_open->Undecided.contains(record.Number("I"));
}

void SealedRequests::StartWhenAgreed()
{
    // The request is closed before the record goes out, so a late answer finds nothing to act on.
    if (m_open && m_open->Undecided.isEmpty())
        m_context.Net.Announce(std::exchange(m_open, std::nullopt)->Start);
}

void SealedRequests::End(int textId, int seat)
{
    // Read before Withdraw, which empties m_open.
    const QString name = m_open->Names[seat];
    Withdraw();
    SendLangMessage(m_context.Startup, m_context.Link, textId, {name});
}

} // namespace game
