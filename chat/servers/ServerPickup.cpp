#include "chat/servers/ServerPickup.h"

#include "chat/foundation/modGlobals.h"
#include "chat/servers/ServerDirectory.h"
#include "common/ServerInfo.h"

#include <QDir>
#include <QTcpSocket>

using namespace std::chrono_literals;

namespace chat {
namespace {

/// A server on this computer answers at once; this bounds an address that swallows the attempt.
constexpr auto kProbeTime = 3s;
/// How long a server that lets its probes time out is probed again before its files are left alone.
constexpr auto kRetryTime = 30s;

} // namespace

ServerPickup::ServerPickup(modGlobals& globals, ServerDirectory& directory)
    : m_globals(globals)
    , m_directory(directory)
{
    m_timer.callOnTimeout(this, &ServerPickup::Tick);
    m_timer.start(1s);
    m_probeTimer.setSingleShot(true);
    m_probeTimer.callOnTimeout(this, [this] {
        m_allRefused = false;
        TryNextHost();
    });
}

ServerPickup::~ServerPickup() = default;

void ServerPickup::Tick()
{
    if (!m_offered.isEmpty() || !m_probed.isEmpty())
        return;
    if (const QString path = NextToProbe(); !path.isEmpty())
        Probe(path);
}

/// New files first, so that a slow server holds up no other; then the one probed least often.
QString ServerPickup::NextToProbe() const
{
    QString again;
    for (const QFileInfo& file : QDir(m_globals.Folder.Path()).entryInfoList({"*.svi"}, QDir::Files, QDir::Name)) {
        const QString path = file.filePath();
        if (m_passedOver.contains(path))
            continue;
        const auto unanswered = m_unanswered.constFind(path);
        if (unanswered == m_unanswered.cend())
            return path;
        if (again.isEmpty() || unanswered->Probes < m_unanswered[again].Probes)
            again = path;
    }
    return again;
}

void ServerPickup::Probe(const QString& path)
{
    m_probed = path;
    const Expected<ServerInfo> info = ReadServerInfo(path, m_globals.Store.Vault());
    // The server may listen on one address only, and that is the one that it writes, unless it is the public one.
    m_hostsLeft = {"127.0.0.1"};
    if (info && !info->IpAddress.isEmpty() && !m_hostsLeft.contains(info->IpAddress))
        m_hostsLeft << info->IpAddress;
    m_port = info ? info->Port.toInt() : 0;
    if (m_port < 1 || m_port > 65535)
        m_hostsLeft.clear();
    m_allRefused = true;
    TryNextHost();
}

void ServerPickup::TryNextHost()
{
    DropProbe();
    if (m_hostsLeft.isEmpty()) {
        EndProbe(false);
        return;
    }
    m_probe = std::make_unique<QTcpSocket>();
    connect(m_probe.get(), &QTcpSocket::connected, this, [this] { EndProbe(true); });
    connect(m_probe.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        m_allRefused = m_allRefused && error == QAbstractSocket::ConnectionRefusedError;
        TryNextHost();
    });
    m_probeTimer.start(kProbeTime);
    m_probe->connectToHost(m_hostsLeft.takeFirst(), quint16(m_port));
}

void ServerPickup::DropProbe()
{
    m_probeTimer.stop();
    if (!m_probe)
        return;
    m_probe->disconnect(this);
    m_probe->abort();
    // It may be the one whose signal runs this.
    m_probe.release()->deleteLater();
}

void ServerPickup::EndProbe(bool answered)
{
    DropProbe();
    const QString path = std::exchange(m_probed, {});
    if (!answered && !m_allRefused) {
        KeepUnanswered(path);
        return;
    }
    m_unanswered.remove(path);
    if (answered) {
        m_offered = path;
        emit Offered();
        return;
    }
    Remove(path);
    QFile::remove(path.chopped(3) + "rsi");
}

void ServerPickup::KeepUnanswered(const QString& path)
{
    Unanswered& unanswered = m_unanswered[path];
    if (!unanswered.Since.isValid())
        unanswered.Since.start();
    ++unanswered.Probes;
    if (!unanswered.Since.hasExpired(std::chrono::milliseconds(kRetryTime).count()))
        return;
    m_unanswered.remove(path);
    m_passedOver << path;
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
