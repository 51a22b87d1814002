#pragma once

#include "chat/foundation/GameServerList.h"
#include "chat/servers/ServerCommands.h"
#include "common/RecordConnection.h"

#include <QObject>
#include <QTimer>

#include <deque>

namespace chat {

struct modGlobals;

/// The administration link of one game server: proves itself, logs in, and keeps the server's record up to date.
/// Each attempt has a socket of its own, so nothing meant for one server can reach another.
class AdminLink : public QObject {
    Q_OBJECT

public:
    AdminLink(modGlobals& globals, ServerPtr server);

    /// Gives up the connection it has, and starts an attempt that ends with `AttemptEnded`.
    void Open(std::chrono::milliseconds timeLimit);
    /// Falls silent at once, and ends an attempt.
    void ConnectStop();

    /// Whether there is a connection or an attempt at one.
    bool InUse() const { return m_connection != nullptr; }
    /// The server turned the last login down because it has another administrator.
    bool HeldByAnother() const { return m_heldByAnother; }
    /// The server turned the last login down for a wrong password.
    bool PasswordRefused() const { return m_passwordRefused; }
    /// The server passed the handshake but its options switch administration off: it said so, or, as an older one
    /// does, left the login unanswered.
    bool AdministrationOff() const { return m_administrationOff; }

    /// Does nothing unless the server has taken the password.
    void SendServerCommand(AdminWord word, const std::optional<QString>& argument = {});
    void RequestLists();
    /// Bans or unbans an address, and asks for the lists once the server has saved or refused the change. `thenKick`
    /// is kicked only once a ban is saved, so that a refused ban leaves its player where he is.
    void ChangeBan(AdminWord word, const QString& address, const std::optional<QString>& thenKick = {});

signals:
    void AttemptEnded(bool passed);
    /// The state of the link or the record's lists have changed.
    void Changed();
    void TextReceived(const QString& text);
    /// The refusal of the password, or why the login came to nothing; not among the texts received.
    void Refused(const QString& text);
    /// A ban that the server turned down: also among the texts received.
    void BanRefused(const QString& text);
    /// A refused Save or Load: also among the texts received.
    void SavedGameRefused(const QString& text);
    void Broken(int error, const QString& description);

private:
    void Execute(const Record& record);
    void Authenticate(const Record& record);
    void CheckServerProof(const Record& record);
    void LogIn(const QString& text);
    void ReadText(const QString& text);
    /// The outcome of the change of `address` that waits longest: a refusal names its address, a saving none.
    void FinishBanChange(const std::optional<QString>& refused);
    void SwitchedOff(const QString& why);
    void OnLost(const QString& reason, int error);
    void EndAttempt(bool passed);

    modGlobals& m_globals;
    ServerPtr m_server;
    ConnectionPtr m_connection;
    QTimer m_attemptTimer;
    /// From the handshake to the answer to the password.
    QTimer m_loginTimer;
    struct BanChange {
        QString Address;
        std::optional<QString> ThenKick;
    };
    /// Sent and not yet answered, in the order in which the server answers them.
    std::deque<BanChange> m_banChanges;
    bool m_heldByAnother = false;
    bool m_passwordRefused = false;
    bool m_administrationOff = false;
};

} // namespace chat
