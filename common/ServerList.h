#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>

class PasswordVault;
class ProgramFolder;

/// One line of the server list, with its passwords in the clear.
struct SavedServer {
    QString IpAddress;
    QString Port;
    QString Password;
    QString AdminPassword;
    QString Notes;

    QString Key() const { return IpAddress + u':' + Port; }
    bool operator==(const SavedServer&) const = default;
};

/// The lines of the file's text, empty ones left out. Short text is no list.
QList<SavedServer> ParseServerList(const QString& text, const PasswordVault& vault);
QStringList ServerListLines(const QList<SavedServer>& servers, const PasswordVault& vault);

/// The servers that a program knows, in step with the file ServerList.svl that both programs share without a lock.
class ServerList {
public:
    ServerList(const ProgramFolder& folder, const PasswordVault& vault);

    const QList<SavedServer>& Servers() const { return m_servers; }
    /// -1 when there is none. Keys are compared exactly.
    qsizetype IndexOf(const QString& key) const;

    /// Adds an entry at the end, or replaces the one with its key in place.
    void AddServer(SavedServer server);

    /// Adds the file's entries whose keys are new.
    void LoadServerList();
    /// Loads first, so that what the other program added is kept. An empty list leaves the file alone.
    Result SaveServerList();

private:
    QString Path() const;

    QString m_folder;
    const PasswordVault& m_vault;
    QList<SavedServer> m_servers;
};
