#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

namespace game {

class AdminReply;
class Server;
class Startup;

/// The addresses that the text of the file lists.
QStringList ParseBanList(const QString& text);

/// The addresses whose connections the server closes at once, kept in db/BannedIps.txt. Every server of the program
/// folder shares the file: each change is made to the file as it is then, and each question finds the bans that the
/// others have saved.
class BanList {
public:
    BanList(Startup& startup, const Server& server);

    void LoadBanList();
    bool IsIPBanned(const QString& address);

    /// A text with a dot is an address; any other names the participants whose addresses are banned. False when it
    /// was refused: it named only addresses of the server's own computer.
    bool BanIP(const QString& text, const AdminReply& reply);
    void UnbanIP(const QString& address, const AdminReply& reply);
    void ShowBanList(const AdminReply& reply);

private:
    struct Stamp {
        qint64 Size = -1;
        QDateTime Modified;

        bool operator==(const Stamp&) const = default;
    };

    QStringList AddressesOf(const QString& name) const;
    /// True, and says so, for an address of the server's own computer.
    bool RefuseOwnAddress(const QString& address, const AdminReply& reply) const;
    /// Reads the file again when it has changed since this server last read or wrote it.
    Result Refresh();
    /// Applies `edit` once: to the file as it is now, under its lock, or when that fails to this server's list.
    Result Change(const std::function<void(QStringList&)>& edit);
    void ReportCount(const Result& changed, const AdminReply& reply) const;
    Stamp StampNow() const;
    QString Path() const;

    Startup& m_startup;
    const Server& m_server;
    QStringList m_bannedIPs;
    /// Of the file as this server last read or wrote it; none when it is to be read again in any case.
    std::optional<Stamp> m_stamp;
};

} // namespace game
