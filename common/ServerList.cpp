/*
 * Keeps servers in memory, one for each pair of address and port, and merges them with a
 * tab-separated file. Loading only adds entries with unknown keys, so what is in memory wins over
 * the file. Saving loads first and then writes the merged list.
 */
#include "common/ServerList.h"

#include "platform/Files.h"
#include "platform/PasswordVault.h"
#include "platform/Paths.h"
#include "platform/TextFields.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

namespace {

constexpr qsizetype kShortestFile = 10;

} // namespace

QList<SavedServer> ParseServerList(const QString& text, const PasswordVault& vault)
{
    QList<SavedServer> servers;
    if (text.size() < kShortestFile)
        return servers;
    const QList<QStringView> lines = SplitLineViews(text);
    servers.reserve(lines.size());
    for (const QStringView line : lines) {
        if (line.isEmpty())
            continue;
        const LeadingFields<5> fields(line, u'\t');
        servers << SavedServer{fields.Value(0).toString(), fields.Value(1).toString(),
                               vault.Reveal(fields.Value(2).toString()), vault.Reveal(fields.Value(3).toString()),
                               fields.Value(4).toString()};
    }
    return servers;
}

QStringList ServerListLines(const QList<SavedServer>& servers, const PasswordVault& vault)
{
    // The passwords are laid out in pairs so that one ProtectAll call serves the whole list. The
    // server at index 2 finds its own at stored[4] and stored[5].
    QStringList passwords;
    passwords.reserve(2 * servers.size());
    for (const SavedServer& server : servers)
        passwords << server.Password << server.AdminPassword;
    const QStringList stored = vault.ProtectAll(passwords);

    QStringList lines;
    lines.reserve(servers.size());
    for (qsizetype index = 0; index < servers.size(); ++index) {
        const SavedServer& server = servers[index];
        lines << server.IpAddress % u'\t' % server.Port % u'\t' % stored[2 * index] % u'\t' % stored[2 * index + 1]
                     % u'\t' % server.Notes;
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
    // Cleaning comes before the key is made. An address "a\tb" left as it was would be read back
    // as address "a" and port "b", and the next load would add it as another server.
    for (QString* field : {&server.IpAddress, &server.Port, &server.Notes})
        field->replace(separators, " ");

    if (const qsizetype index = IndexOf(server.Key()); index >= 0)
        m_servers[index] = server;
    else
        m_servers << server;
}

void ServerList::LoadServerList()
{
    // A file that cannot be read counts as empty text and adds nothing. The key check also sees
    // entries added earlier in this loop, so the first of two lines with the same key is kept.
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
