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

} // namespace

ServerPickup::ServerPickup(modGlobals& globals, ServerDirectory& directory)
    : m_globals(globals)
    , m_directory(directory)
{
    m_timer.callOnTimeout(this, &ServerPickup::Tick);
    m_timer.start(1s);
    m_probeTimer.setSingleShot(true);
    m_probeTimer.callOnTimeout(this, [this] { EndProbe(false); });
}

ServerPickup::~ServerPickup() = default;

void ServerPickup::Tick()
{
    if (!m_offered.isEmpty() || !m_probed.isEmpty())
        return;
    for (const QFileInfo& file : QDir(m_globals.Folder.Path()).entryInfoList({"*.svi"}, QDir::Files, QDir::Name)) {
        if (m_undeletable.contains(file.filePath()))
            continue;
        Probe(file.filePath());
        return;
    }
}

void ServerPickup::Probe(const QString& path)
{
    m_probed = path;
    const Expected<ServerInfo> info = ReadServerInfo(path, m_globals.Store.Vault());
    // The server may listen on one address only, and that is the one that it writes, unless it is the public one.
    QStringList hosts = {"127.0.0.1"};
    if (info && !info->IpAddress.isEmpty() && !hosts.contains(info->IpAddress))
        hosts << info->IpAddress;
    const int port = info ? info->Port.toInt() : 0;
    if (port < 1 || port > 65535)
        hosts.clear();
    TryHost(hosts, port);
}

void ServerPickup::TryHost(const QStringList& hosts, int port)
{
    if (hosts.isEmpty()) {
        EndProbe(false);
        return;
    }
    m_probe = std::make_unique<QTcpSocket>();
    connect(m_probe.get(), &QTcpSocket::connected, this, [this] { EndProbe(true); });
    connect(m_probe.get(), &QTcpSocket::errorOccurred, this, [this, hosts, port] {
        m_probe.release()->deleteLater();
        TryHost(hosts.mid(1), port);
    });
    m_probeTimer.start(kProbeTime);
    m_probe->connectToHost(hosts.first(), quint16(port));
}

void ServerPickup::EndProbe(bool answered)
{
    m_probeTimer.stop();
    if (m_probe) {
        m_probe->disconnect(this);
        m_probe->abort();
        m_probe.release()->deleteLater();
    }
    const QString path = std::exchange(m_probed, {});
    if (answered) {
        m_offered = path;
        emit Offered();
        return;
    }
    Remove(path);
    QFile::remove(path.chopped(3) + "rsi");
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
        m_undeletable << path;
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
