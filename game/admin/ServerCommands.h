#pragma once

#include "game/admin/AdminCommandLine.h"
#include "game/admin/AdminReply.h"
#include "game/admin/BanList.h"

#include <QObject>
#include <QSet>

#include <optional>

namespace game {

class FeatureS;
class Server;
class Session;
class Startup;

/// The administration commands of a server, from its own user and from administrators who have logged in.
class ServerCommands : public QObject {
    Q_OBJECT

public:
    ServerCommands(Startup& startup, Session& session, const FeatureS& features);

    void LoadBanList() { m_bans.LoadBanList(); }

    /// A line of the chat input that begins with "/".
    void ExecuteServerCommand(const QString& typedLine);

    /// Whether a connection without a seat is logged in. There is one such at a time.
    bool SVCClientConnected() const;

signals:
    /// DOWN and RESTART: close every window. For a restart, Startup::RestartOnExit is set.
    void ExitRequested();

private:
    struct Command {
        /// 0 for the serving copy's own user.
        int Socket;
        QString Token;
        std::optional<QString> Argument;

        bool IsLocal() const { return Socket == 0; }
    };
    struct Word;

    void Receive(int socket, const Record& record);
    /// An administration client, neither the local user nor a seated player.
    bool IsDedicated(int socket) const;
    void ReceiveDedicated(int socket, const QString& value);
    void Prompt(int socket);
    bool PassesFirstGate();
    void Run(int socket, const QString& value);
    void LogIn(const Command& command);
    void Dispatch(const Command& command);
    static const Word* FindWord(const QString& token);

    void Admin(const Command& command);
    void BanIP(const Command& command);
    void UnbanIP(const Command& command);
    void ShowBanList(const Command& command);
    void ListUsers(const Command& command);
    void Kick(const Command& command);
    void KickAll(const Command& command);
    void Down(const Command& command);
    void Restart(const Command& command);
    void SetPassword(const Command& command);
    void Disconnect(const Command& command);
    void Load(const Command& command);
    void Save(const Command& command);

    std::optional<QString> SavedGameName(const Command& command);
    AdminReply ReplyTo(int socket) const;
    void Tell(int textId, bool playSound, const QString& argument = {});

    Startup& m_startup;
    Session& m_session;
    Server& m_server;
    BanList m_bans;
    AdminCommandLine m_commandLine;
    /// The sockets that have logged in, and those that have been asked to.
    QSet<int> m_adminClients;
    QSet<int> m_prompted;
};

} // namespace game
