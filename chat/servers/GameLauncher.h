#pragma once

#include "chat/foundation/GameServerList.h"
#include "platform/Result.h"

#include <QObject>
#include <QStringList>

namespace chat {

struct modGlobals;

/// The boxes of the start-server dialog, as typed.
struct ServerStart {
    QString Count;
    QString Port;
    QString Password;
    QString AdminPassword;
};

enum class JoinAs { Player, Spectator };

QStringList ServeArguments(const ServerStart& start);
QStringList JoinArguments(const clsServer& server, JoinAs role);

/// Starts the game program, to serve or to join. A failure's text is fit for a message box.
class GameLauncher : public QObject {
public:
    explicit GameLauncher(modGlobals& globals);

    /// What servers were last started with.
    ServerStart LastStart() const;
    Result StartServers(const ServerStart& start);
    Result Join(const ServerPtr& server, JoinAs role);

private:
    Result Launch(const QStringList& arguments);

    modGlobals& m_globals;
};

} // namespace chat
