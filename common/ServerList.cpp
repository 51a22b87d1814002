#include "common/ServerList.h"

#include "platform/Files.h"
#include "platform/PasswordVault.h"
#include "platform/Paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype kShortestFile = 10;

} // namespace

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
    const QString text = ReadTextFile(Path()).ValueOr({});
    if (text.size() < kShortestFile)
        return;
    for (const QString& line : SplitLines(text)) {
        const QStringList fields = line.split(u'\t');
        const SavedServer server{fields.value(0), fields.value(1), m_vault.Reveal(fields.value(2)),
                                 m_vault.Reveal(fields.value(3)), fields.value(4)};
        if (!line.isEmpty() && IndexOf(server.Key()) < 0)
            m_servers << server;
    }
}

Result ServerList::SaveServerList()
{
    LoadServerList();
    if (m_servers.isEmpty())
        return {};
    QStringList lines;
    for (const SavedServer& server : std::as_const(m_servers)) {
        lines << QStringList{server.IpAddress, server.Port, m_vault.Protect(server.Password),
                             m_vault.Protect(server.AdminPassword), server.Notes}
                     .join(u'\t');
    }
    return WriteLines(Path(), lines);
}

QString ServerList::Path() const
{
    return ResolvePath(m_folder, "ServerList.svl");
}
