#pragma once

#include <QStringList>

namespace game {

class AdminReply;
class Server;
class Startup;

/// The addresses that the text of the file lists.
QStringList ParseBanList(const QString& text);

/// The addresses whose connections the server closes at once, kept in db/BannedIps.txt.
class BanList {
public:
    BanList(Startup& startup, const Server& server);

    void LoadBanList();
    bool IsIPBanned(const QString& address) const { return m_bannedIPs.contains(address); }

    /// A text with a dot is an address; any other names the participants whose addresses are banned.
    void BanIP(const QString& text, const AdminReply& reply);
    void UnbanIP(const QString& address, const AdminReply& reply);
    void ShowBanList(const AdminReply& reply) const;

private:
    QStringList AddressesOf(const QString& name) const;
    /// True, and says so, for an address of the server's own computer.
    bool RefuseOwnAddress(const QString& address, const AdminReply& reply) const;
    void SaveBanList(const AdminReply& reply) const;
    QString Path() const;

    Startup& m_startup;
    const Server& m_server;
    QStringList m_bannedIPs;
};

} // namespace game
