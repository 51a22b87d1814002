#include "chat/servers/ServerPickup.h"

#include "chat/foundation/modGlobals.h"
#include "chat/servers/ServerDirectory.h"
#include "common/ServerInfo.h"

#include <QDir>

using namespace std::chrono_literals;

namespace chat {

ServerPickup::ServerPickup(modGlobals& globals, ServerDirectory& directory)
    : m_globals(globals)
    , m_directory(directory)
{
    m_timer.callOnTimeout(this, &ServerPickup::Tick);
    m_timer.start(1s);
}

void ServerPickup::Tick()
{
    if (!m_offered.isEmpty())
        return;
    for (const QFileInfo& file : QDir(m_globals.Folder.Path()).entryInfoList({"*.svi"}, QDir::Files, QDir::Name)) {
        if (m_undeletable.contains(file.filePath()))
            continue;
        m_offered = file.filePath();
        emit Offered();
        return;
    }
}

void ServerPickup::Answer(bool manage)
{
    const QString path = std::exchange(m_offered, {});
    if (manage)
        Loadserverinfo(path);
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
