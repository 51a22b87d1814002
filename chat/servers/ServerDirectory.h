#pragma once

#include "chat/servers/AdminLink.h"
#include "common/ServerList.h"

#include <QObject>
#include <QTimer>

#include <map>

namespace chat {

enum class ServerState { Public, Connected, Disconnected, AdminAlreadyConnected, PasswordRefused, AdministrationOff };

/// The known game servers with their administration links. Links are opened one after the other.
class ServerDirectory : public QObject {
    Q_OBJECT

public:
    explicit ServerDirectory(modGlobals& globals);

    /// How long a server has to prove itself.
    std::chrono::milliseconds AttemptLimit{7500};
    /// The entries of the manage dialog.
    ServerList SavedServers;

    /// Takes a server among the managed ones, and connects to it.
    void Manage(const SavedServer& entry, bool isLocal);
    /// Opens a link, unless the server is logged in. A record that is listed under its address is the one used.
    void Connect(const ServerPtr& server, bool isLocal = false);
    void Remove(const ServerPtr& server);
    /// Announces that a record was added or changed from outside.
    void UpdateServerItem(const ServerPtr& server);

    /// Both do nothing unless the server is logged in.
    void SendServerCommand(const clsServer& server, AdminWord word, const std::optional<QString>& argument = {});
    void RequestLists(const clsServer& server);
    /// Bans or unbans, then asks for the lists; a ban's player is kicked once the ban is saved (see AdminLink).
    void ChangeBan(const clsServer& server, AdminWord word, const QString& address,
                   const std::optional<QString>& thenKick = {});
    /// Asks for the lists, or opens a closed link again. False when the link is in between.
    bool Refresh(const ServerPtr& server);

    ServerState StateOf(const clsServer& server) const;

    /// A second has passed.
    void Tick();

signals:
    void ServerChanged(const chat::ServerPtr& server);
    void ServerRemoved(const chat::ServerPtr& server);
    void PanelWanted();
    /// The next two come only from a server that is listened to, but for the refusal of the password, which the
    /// administrator hears of in any case.
    void TextReceived(const chat::ServerPtr& server, const QString& text);
    void LinkBroken(const chat::ServerPtr& server, int error, const QString& description);
    void LocalServerUnreachable(const chat::ServerPtr& server);
    /// From any server: the administrator gave the command, and waits for its outcome.
    void SavedGameRefused(const chat::ServerPtr& server, const QString& text);
    void BanRefused(const chat::ServerPtr& server, const QString& text);

private:
    struct Attempt {
        ServerPtr Server;
        bool IsLocal = false;
    };

    AdminLink* LinkOf(const clsServer& server) const;
    void AddLink(const ServerPtr& server, int index);
    bool IsQueued(const ServerPtr& server) const;
    void StartNextAttempt();
    void OnAttemptEnded(bool passed);

    modGlobals& m_globals;
    /// By `TCPClientIndex`, which is the server's own index.
    std::map<int, std::unique_ptr<AdminLink>> m_links;
    /// The first is under way.
    QList<Attempt> m_attempts;
    QTimer m_timer;
    int m_ticks = 0;
};

} // namespace chat
