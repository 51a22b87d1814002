#include "common/ServerList.h"

#include "platform/Files.h"
#include "platform/PasswordVault.h"
#include "platform/Paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype kShortestFile = 10;

} // namespace

QList<SavedServer> ParseServerList(const QString& text, const PasswordVault& vault)
{
    QList<SavedServer> servers;
    if (text.size() < kShortestFile)
        return servers;
    for (const QString& line : SplitLines(text)) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        servers << SavedServer{fields.value(0), fields.value(1), vault.Reveal(fields.value(2)),
                               vault.Reveal(fields.value(3)), fields.value(4)};
    }
    return servers;
}

QStringList ServerListLines(const QList<SavedServer>& servers, const PasswordVault& vault)
{
    QStringList lines;
    for (const SavedServer& server : servers) {
        lines << QStringList{server.IpAddress, server.Port, vault.Protect(server.Password),
                             vault.Protect(server.AdminPassword), server.Notes}
                     .join(u'\t');
    }
    return lines;
}

ServerList::ServerList(const ProgramFolder& folder, const PasswordVault& vault)
    : m_folder(folder.Path())
    , m_vault(vault)
{
}

qsizetype ServerList::IndexOf(const QString& key) const
{
    const auto found = std::ranges::find(m_servers, key, &SavedServer::Key);
    return found == m_servers.end() ? -1 : found - m_servers.begin();
}

void ServerList::AddServer(SavedServer server)
{
    // They would shift the fields of the line. Passwords need no such care, being stored protected.
    static const QRegularExpression separators("[\t\r\n]");
    for (QString* field : {&server.IpAddress, &server.Port, &server.Notes})
        field->replace(separators, " ");

    if (const qsizetype index = IndexOf(server.Key()); index >= 0)
        m_servers[index] = server;
    else
        m_servers << server;
}

void ServerList::LoadServerList()
{
    for (const SavedServer& server : ParseServerList(ReadTextFile(Path()).ValueOr({}), m_vault)) {
        if (IndexOf(server.Key()) < 0)
            m_servers << server;
    }
}

Result ServerList::SaveServerList()
{
    LoadServerList();
    if (m_servers.isEmpty())
        return {};
    return WriteLines(Path(), ServerListLines(m_servers, m_vault));
}

QString ServerList::Path() const
{
    return ResolvePath(m_folder, "ServerList.svl");
}
