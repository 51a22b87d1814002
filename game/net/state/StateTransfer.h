#pragma once

#include "common/Record.h"
#include "game/net/SessionContext.h"

#include <QHash>

namespace game {

class Avatars;
class Seating;

/// Brings the server's table to a client: when it joins, and again whenever the two have come apart.
class StateTransfer {
public:
    StateTransfer(const SessionContext& context, Seating& seating, Avatars& avatars);

    // The server's side

    /// The grant of the socket's seat, the table and the avatars.
    void SendGameState(int socket, bool fresh);
    void SendAnew(int socket);
    /// Whether the socket's table records are still meant for a table that it no longer has.
    bool IsBehind(int socket) const { return m_unacknowledged.value(socket) > 0; }
    Result Acknowledged(int socket, const Record& record);
    void ConnectionClosed(int socket) { m_unacknowledged.remove(socket); }

    // The client's side

    Result UnloadAll(const Record& record);
    Result StateEnd(const Record& record);
    void ServerLeft() { m_acknowledgementDue = false; }

private:
    const SessionContext m_context;
    Seating& m_seating;
    Avatars& m_avatars;
    QHash<int, int> m_unacknowledged;
    bool m_acknowledgementDue = false;
};

} // namespace game
