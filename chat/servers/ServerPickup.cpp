#include "chat/servers/ServerPickup.h"

#include "chat/foundation/modGlobals.h"
#include "chat/servers/ServerDirectory.h"
#include "common/Record.h"
#include "common/RecordFramer.h"
#include "common/ServerInfo.h"
#include "platform/Ansi.h"

#include <QDateTime>
#include <QDir>
#include <QTcpSocket>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace chat {
namespace {

/// A server on this computer answers at once; this bounds an address that swallows the attempt.
constexpr auto kProbeTime = 3s;
/// How long a server that let its probe time out is left alone before the next; each further silence doubles it.
constexpr std::chrono::milliseconds kFirstPause = 5s;
constexpr std::chrono::milliseconds kLongestPause = 2min;
/// A server that has not answered since its files last changed this long ago is taken for dead.
constexpr auto kForgottenAfter = 24h;
/// Two sockets each at most, well within what a process may hold open.
constexpr int kMostProbes = 64;
/// A game server allows no more before its challenge has been answered, so its challenge lies within these.
constexpr qsizetype kMostGreeting = 8 * 1024;

/// Whether the server has written neither of its files for that long: a running one renews its .rsi.
bool IsForgotten(const QString& path)
{
    QDateTime last = QFileInfo(path).lastModified();
    if (const QFileInfo rsi(path.chopped(3) + "rsi"); rsi.exists())
        last = std::max(last, rsi.lastModified());
    return last < QDateTime::currentDateTime().addSecs(-std::chrono::seconds(kForgottenAfter).count());
}

/// What a game server sends first on every connection. A port that takes the connection may belong to anything.
bool IsChallenge(const Record& record)
{
    return record.Command() == u"AUTHENTICATE" && record.StrictNumber("I") == 0 && !record.Text("SR").isEmpty();
}

} // namespace

/// One file's server, tried on all of its addresses at once.
class ServerPickup::Probe : public QObject {
public:
    Probe(QObject* parent, std::function<void(Outcome)> ended)
        : QObject(parent)
        , m_ended(std::move(ended))
    {
    }

    /// Apart from the construction, since an attempt may fail at once, and its owner must know it by then.
    void Start(const QStringList& hosts, quint16 port)
    {
        m_waiting = int(hosts.size());
        m_timer.setSingleShot(true);
        m_timer.callOnTimeout(this, [this] { End(Outcome::Unanswered); });
        m_timer.start(kProbeTime);
        for (const QString& host : hosts) {
            auto* socket = new QTcpSocket(this);
            connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket, greeting = std::make_shared<Greeting>()] { Read(*socket, *greeting); });
            connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
                socket->disconnect(this);
                OnError(error);
            });
            socket->connectToHost(host, port);
        }
    }

private:
    struct Greeting {
        RecordFramer Framer;
        qsizetype Read = 0;
    };

    /// Only a game server's challenge shows that its server runs: one that says nothing, or something else, may be
    /// held up, or another program that took the port since.
    void Read(QTcpSocket& socket, Greeting& greeting)
    {
        const QByteArray bytes = socket.read(kMostGreeting - greeting.Read + 1);
        greeting.Read += bytes.size();
        greeting.Framer.Append(bytes);
        while (const std::optional<QByteArrayView> text = greeting.Framer.Next()) {
            if (IsChallenge(Record::Parse(FromAnsi(*text))))
                return End(Outcome::Answered);
        }
        if (greeting.Read > kMostGreeting) {
            socket.disconnect(this);
            socket.abort();
            OnError(QAbstractSocket::UnknownSocketError);
        }
    }

    void OnError(QAbstractSocket::SocketError error)
    {
        m_allRefused = m_allRefused && error == QAbstractSocket::ConnectionRefusedError;
        if (--m_waiting == 0)
            End(m_allRefused ? Outcome::Refused : Outcome::Unanswered);
    }

    void End(Outcome outcome)
    {
        m_timer.stop();
        for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
            socket->disconnect(this);
            socket->abort();
        }
        // The owner lets go of this here, perhaps inside a socket's signal: it goes once that has returned.
        deleteLater();
        std::exchange(m_ended, {})(outcome);
    }

    std::function<void(Outcome)> m_ended;
    int m_waiting = 0;
    bool m_allRefused = true;
    QTimer m_timer;
};

ServerPickup::ServerPickup(modGlobals& globals, ServerDirectory& directory)
    : m_globals(globals)
    , m_directory(directory)
{
    m_timer.callOnTimeout(this, &ServerPickup::Tick);
    m_timer.start(1s);
}

ServerPickup::~ServerPickup() = default;

void ServerPickup::Tick()
{
    if (!m_offered.isEmpty())
        return;
    const QFileInfoList files = QDir(m_globals.Folder.Path()).entryInfoList({"*.svi"}, QDir::Files, QDir::Name);
    QStringList paths;
    for (const QFileInfo& file : files)
        paths << file.filePath();
    m_unanswered.removeIf([&](const auto& unanswered) { return !paths.contains(unanswered.key()); });

    // New files first, so that a slow server holds up no other.
    QStringList due;
    for (const QString& path : paths) {
        if (m_passedOver.contains(path) || m_probes.contains(path))
            continue;
        const auto unanswered = m_unanswered.constFind(path);
        if (unanswered == m_unanswered.cend())
            StartProbe(path);
        else if (unanswered->Next.hasExpired())
            due << path;
    }
    for (const QString& path : due)
        StartProbe(path);
}

void ServerPickup::StartProbe(const QString& path)
{
    if (m_probes.size() >= kMostProbes)
        return;
    const Expected<ServerInfo> info = ReadServerInfo(path, m_globals.Store.Vault());
    const int port = info ? info->Port.toInt() : 0;
    if (port < 1 || port > 65535) {
        RemoveFiles(path);
        return;
    }
    // The server may listen on one address only, and that is the one that it writes, unless it is the public one.
    QStringList hosts = {"127.0.0.1"};
    if (!info->IpAddress.isEmpty() && !hosts.contains(info->IpAddress))
        hosts << info->IpAddress;
    auto ended = [this, path](Outcome outcome) {
        m_probes.remove(path);
        OnProbeEnded(path, outcome);
    };
    auto* probe = new Probe(this, std::move(ended));
    m_probes.insert(path, probe);
    probe->Start(hosts, quint16(port));
}

void ServerPickup::OnProbeEnded(const QString& path, Outcome outcome)
{
    if (outcome == Outcome::Unanswered && !IsForgotten(path)) {
        const auto last = m_unanswered.constFind(path);
        const auto pause = last == m_unanswered.cend() ? kFirstPause : std::min(2 * last->Pause, kLongestPause);
        m_unanswered.insert(path, {QDeadlineTimer(pause), pause});
        return;
    }
    m_unanswered.remove(path);
    if (outcome != Outcome::Answered)
        RemoveFiles(path);
    else if (m_offered.isEmpty()) {
        m_offered = path;
        emit Offered();
    }
    // Otherwise another is on offer, and this one is probed again after it.
}

void ServerPickup::Answer(bool manage)
{
    const QString path = std::exchange(m_offered, {});
    if (manage)
        Loadserverinfo(path);
    Remove(path);
}

void ServerPickup::Remove(const QString& path)
{
    if (!QFile::remove(path) && QFile::exists(path))
        m_passedOver << path;
}

void ServerPickup::RemoveFiles(const QString& path)
{
    Remove(path);
    QFile::remove(path.chopped(3) + "rsi");
}

void ServerPickup::Loadserverinfo(const QString& path)
{
    const Expected<ServerInfo> info = ReadServerInfo(path, m_globals.Store.Vault());
    if (!info)
        return;
    SavedServer entry{info->IpAddress, info->Port, info->Password, info->AdminPassword};
    entry.Notes = "Local Server " + entry.Key();
    m_directory.SavedServers.LoadServerList();
    m_directory.SavedServers.AddServer(entry);
    m_directory.Manage(entry, true);
}

} // namespace chat
