/*
 * Gives managed game servers an administration link each and opens these links one at a time.
 * Manage and Connect put an attempt in a queue whose first entry is the one under way; when it
 * ends, OnAttemptEnded takes it off and starts the next. A server finds its link through its
 * TCPClientIndex, and what the link signals is passed on with the server attached. A timer of one
 * second drives Tick, which carries out the refreshes that servers are owed.
 */
#include "chat/servers/ServerDirectory.h"

#include "chat/foundation/modGlobals.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace chat {
namespace {

constexpr int kTicksPerPass = 5;
// With a tick each second this is five minutes, against five seconds for a pass. The count wraps
// to 0 here, and 0 also counts as a pass, so Tick gets as far as the full refresh.
constexpr int kTicksPerFullRefresh = 300;

} // namespace

ServerDirectory::ServerDirectory(modGlobals& globals)
    : SavedServers(globals.Folder, globals.Store.Vault())
    , m_globals(globals)
{
    m_timer.callOnTimeout(this, &ServerDirectory::Tick);
    m_timer.start(1s);
}

void ServerDirectory::Manage(const SavedServer& entry, bool isLocal)
{
    GameServerList& servers = m_globals.GameServers;
    // An address that is not listed gives a null server, and the new record made for it enters the
    // list in Connect.
    ServerPtr server = servers.At(servers.Find(entry.IpAddress, entry.Port));
    if (!server)
        server = std::make_shared<clsServer>();
    // What was just entered may be the correction of a wrong password.
    if (!server->Connected) {
        server->IpAddress = entry.IpAddress;
        server->Port = entry.Port;
        server->Password = entry.Password;
        server->AdminPassword = entry.AdminPassword;
        server->Notes = entry.Notes;
        server->PServer = entry.Password.isEmpty();
        server->Advertise = m_globals.Settings.AutoAdvertise;
    }
    Connect(server, isLocal);
    if (m_globals.Settings.AutoShowServerList)
        emit PanelWanted();
}

void ServerDirectory::Connect(const ServerPtr& server, bool isLocal)
{
    const int index = m_globals.GameServers.Place(server);
    const ServerPtr listed = m_globals.GameServers.At(index);
    if (listed->Connected || IsQueued(listed))
        return;
    if (!listed->HasLink())
        AddLink(listed, index);
    // A queue of one means that nothing else was under way, so this attempt starts now. With two
    // or more, OnAttemptEnded or Remove gets to it later.
    m_attempts.append({listed, isLocal});
    if (m_attempts.size() == 1)
        StartNextAttempt();
}

void ServerDirectory::Remove(const ServerPtr& server)
{
    GameServerList& servers = m_globals.GameServers;
    const int index = servers.Find(server->IpAddress, server->Port);
    if (servers.At(index) != server)
        return;

    // This must be known before the queue is cleared of the server, since afterwards the first
    // entry belongs to another one. The link of a running attempt is destroyed below, so the next
    // attempt is started here and not left to OnAttemptEnded.
    const bool underWay = !m_attempts.isEmpty() && m_attempts.first().Server == server;
    m_attempts.removeIf([&](const Attempt& attempt) { return attempt.Server == server; });
    m_links.erase(server->TCPClientIndex);
    server->TCPClientIndex = clsServer::kNoLink;
    server->Authenticated = server->Connected = false;
    // Sent while the record still has its place in the list, but after its link and its attempts
    // are gone.
    emit ServerRemoved(server);
    servers.Remove(index);
    if (underWay)
        StartNextAttempt();
}

void ServerDirectory::UpdateServerItem(const ServerPtr& server)
{
    // Otherwise the numbers are those last advertised or counted.
    if (server->Connected) {
        server->PlayerCount();
        server->SpectatorCount();
    }
    emit ServerChanged(server);
}

void ServerDirectory::SendServerCommand(const clsServer& server, AdminWord word, const std::optional<QString>& argument)
{
    if (AdminLink* link = LinkOf(server))
        link->SendServerCommand(word, argument);
}

void ServerDirectory::RequestLists(const clsServer& server)
{
    if (AdminLink* link = LinkOf(server))
        link->RequestLists();
}

void ServerDirectory::ChangeBan(const clsServer& server, AdminWord word, const QString& address,
                                const std::optional<QString>& thenKick)
{
    if (AdminLink* link = LinkOf(server))
        link->ChangeBan(word, address, thenKick);
}

bool ServerDirectory::Refresh(const ServerPtr& server)
{
    const AdminLink* link = LinkOf(*server);
    if (server->Connected)
        RequestLists(*server);
    else if (link && !link->InUse() && !IsQueued(server))
        Connect(server);
    else
        return false;
    return true;
}

ServerState ServerDirectory::StateOf(const clsServer& server) const
{
    const AdminLink* link = LinkOf(server);
    if (!link)
        return ServerState::Public;
    // A login outranks whatever the link remembers of a refusal; the reasons below count only
    // while the server is not connected.
    if (server.Connected)
        return ServerState::Connected;
    if (link->HeldByAnother())
        return ServerState::AdminAlreadyConnected;
    if (link->AdministrationOff())
        return ServerState::AdministrationOff;
    return link->PasswordRefused() ? ServerState::PasswordRefused : ServerState::Disconnected;
}

void ServerDirectory::Tick()
{
    m_ticks = (m_ticks + 1) % kTicksPerFullRefresh;
    if (m_ticks % kTicksPerPass != 0)
        return;
    for (const ServerPtr& server : m_globals.GameServers.All()) {
        // Update counts the refreshes still owed and goes down only when one was really begun.
        // With Update at 1 during a login, Refresh returns false, the 1 stays, and the next pass
        // tries again.
        if (server->Update > 0 && Refresh(server))
            --server->Update;
        else if (m_ticks == 0)
            RequestLists(*server);
    }
}

AdminLink* ServerDirectory::LinkOf(const clsServer& server) const
{
    // The pointer is only lent: m_links owns the link, and Remove destroys it. A server without a
    // link gives null.
    const auto found = m_links.find(server.TCPClientIndex);
    return found == m_links.end() ? nullptr : found->second.get();
}

void ServerDirectory::AddLink(const ServerPtr& server, int index)
{
    auto link = std::make_unique<AdminLink>(m_globals, server);
    connect(link.get(), &AdminLink::AttemptEnded, this, &ServerDirectory::OnAttemptEnded);
    connect(link.get(), &AdminLink::Changed, this, [this, server] { UpdateServerItem(server); });
    // Listen is read when the text arrives, so switching it takes effect on a link that is already
    // open. The captured server keeps its record alive as long as the link.
    connect(link.get(), &AdminLink::TextReceived, this, [this, server](const QString& text) {
        if (server->Listen)
            emit TextReceived(server, text);
    });
    connect(link.get(), &AdminLink::Refused, this,
            [this, server](const QString& text) { emit TextReceived(server, text); });
    connect(link.get(), &AdminLink::SavedGameRefused, this,
            [this, server](const QString& text) { emit SavedGameRefused(server, text); });
    connect(link.get(), &AdminLink::BanRefused, this,
            [this, server](const QString& text) { emit BanRefused(server, text); });
    connect(link.get(), &AdminLink::Broken, this, [this, server](int error, const QString& description) {
        if (server->Listen)
            emit LinkBroken(server, error, description);
    });
    // The server's index and the key in m_links must be the same number, or LinkOf would miss the
    // link.
    server->TCPClientIndex = index;
    m_links[index] = std::move(link);
}

bool ServerDirectory::IsQueued(const ServerPtr& server) const
{
    return std::ranges::find(m_attempts, server, &Attempt::Server) != m_attempts.end();
}

void ServerDirectory::StartNextAttempt()
{
    // A link that was in the middle of its login may have got through while it waited here.
    m_attempts.removeIf([](const Attempt& attempt) { return attempt.Server->Connected; });
    m_globals.ConnectBusy = !m_attempts.isEmpty();
    // A queued server has a link, so there is no check for null: Connect adds the link before it
    // queues, and Remove drops the attempts together with the link.
    if (m_globals.ConnectBusy)
        LinkOf(*m_attempts.first().Server)->Open(AttemptLimit);
}

void ServerDirectory::OnAttemptEnded(bool passed)
{
    // The first entry is taken for the attempt that ended, so this may run only for the link that
    // StartNextAttempt opened, while its entry is still queued.
    const Attempt attempt = m_attempts.takeFirst();
    // The next attempt starts before the failure is announced, so a slow receiver does not hold up
    // the queue.
    StartNextAttempt();
    if (!passed && attempt.IsLocal)
        emit LocalServerUnreachable(attempt.Server);
}

} // namespace chat
