#pragma once

#include "game/admin/AdminReply.h"
#include "platform/Result.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace game {

class Server;
class Startup;

/// The addresses that the text of the file lists.
QStringList ParseBanList(const QString& text);

/// The addresses whose connections the server closes at once, kept in db/BannedIps.txt. Every server of the program
/// folder shares the file: each change is made to the file as it is then, under its lock, or not at all, and each
/// question finds the bans that the others have saved. A change waits for the lock beside the server's work, never
/// in its way.
class BanList {
public:
    /// What came of a ban.
    enum class Outcome { Banned, OwnAddress, NotSaved };

    BanList(Startup& startup, const Server& server);

    void LoadBanList();
    bool IsIPBanned(const QString& address);

    /// A text with a dot is an address; any other names the participants whose addresses are banned. Refused when it
    /// names only addresses of the server's own computer, or when the file cannot take it. `done` is told once the
    /// ban is saved or refused, which may be after this returns.
    void BanIP(const QString& text, const AdminReply& reply, std::function<void(Outcome)> done);
    /// Refused when the file cannot take it; `done` is told once the unban is saved or refused.
    void UnbanIP(const QString& address, const AdminReply& reply, std::function<void(bool saved)> done);
    void ShowBanList(const AdminReply& reply);

    /// A change that still waits then answers nobody: the connection's index will be used again.
    void ConnectionClosed(int socket);

private:
    struct Stamp {
        qint64 Size = -1;
        QDateTime Modified;

        bool operator==(const Stamp&) const = default;
    };
    struct Attempt {
        Result Saved;
        /// Another program held the lock for longer than a change waits.
        bool LockHeld = false;
    };
    struct Change {
        std::function<void(QStringList&)> Edit;
        /// None once its connection has gone.
        std::optional<AdminReply> Reply;
        std::function<void(const Attempt&, const AdminReply*)> Done;
        QDeadlineTimer Deadline;
    };

    QStringList AddressesOf(const QString& name) const;
    /// True, and says so, for an address of the server's own computer.
    bool RefuseOwnAddress(const QString& address, const AdminReply& reply) const;
    /// Reads the file again when it has changed since this server last read or wrote it.
    Result Refresh();
    /// Applies `edit` once, to the file as it is when its lock is had; `done` is told what came of it.
    void MakeChange(std::function<void(QStringList&)> edit, const AdminReply& reply,
                    std::function<void(const Attempt&, const AdminReply*)> done);
    /// Applies the waiting changes in their order if the lock can be had now, and gives up those that have waited too
    /// long.
    void TakeTurn();
    void Finish(qsizetype count, const Attempt& attempt);
    /// The texts of a refused change: the history's, and the administrator's when another program held the lock or
    /// the file could not be written.
    struct RefusalTexts {
        int History;
        int ListHeld;
        int NotSaved;
    };

    /// Says, with its address, that a change did not take, to the history and to whoever asked for it.
    void Refuse(const QString& address, const Attempt& attempt, const AdminReply* reply,
                const RefusalTexts& texts) const;
    void ReportCount(const AdminReply* reply) const;
    Stamp StampNow() const;
    QString Path() const;

    Startup& m_startup;
    const Server& m_server;
    QStringList m_bannedIPs;
    /// Of the file as this server last read or wrote it; none when it is to be read again in any case.
    std::optional<Stamp> m_stamp;
    std::deque<Change> m_waiting;
    QTimer m_nextTry;
};

} // namespace game
