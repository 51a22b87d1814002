#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace chat {

class clsServer;

/// One participant as seen in one channel.
class clsUserInformation {
public:
    bool Connected = false;
    /// user@host; empty for someone known only from the name list.
    QString Email;
    /// The challenge and the proof that the participant sent in the exchange of game servers.
    QString ClientRandom;
    QString ClientResponse;
    bool Voiced = false;
    bool Oped = false;
    bool IsOrlisk = false;
    bool Serving = false;
    /// An offer of ours to this participant is pending.
    bool ServerInvite = false;
    bool ServerAdmin = false;

    /// "@", "+" or nothing.
    QString StatusPrefix() const;

    /// The game servers that the participant told us of. Adding replaces the one with that address.
    void AddServer(const QString& address, const QString& port, const QString& password, const QString& adminPassword);
    std::shared_ptr<clsServer> GetServer(const QString& address, const QString& port) const;
    void RemoveServer(const QString& address, const QString& port);

private:
    QHash<QString, std::shared_ptr<clsServer>> m_servers;
};

} // namespace chat
