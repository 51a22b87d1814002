#pragma once

#include "game/net/seats/SeatRecords.h"

namespace game {

class Seating;
class Server;
class StateTransfer;

/// The host's decisions about seats: who gets which, and what becomes of one whose connection ends.
class Usher {
public:
    Usher(const SessionContext& context, Seating& seating, StateTransfer& transfer);

    /// From a verified connection.
    void RequestSeat(int socket, const Record& record);
    /// From a seated one, or from the host's own user.
    Result RequestSwitch(int socket, const Record& record);

    void ConnectionClosed(int socket);
    void CloseConnectionsWithoutSeat();
    void Kick(Role role, int seat);

    /// Unloads the seats that have stayed lost for too long.
    void Tick();

private:
    /// -1 when there is none.
    int FindSeat(Role role, const Participant& who) const;
    QString ReasonToRefuse(const Record& record, int seat) const;
    void Seat(Role role, int seat, const Participant& who);

    const SessionContext m_context;
    Startup& m_startup;
    Server& m_server;
    Seating& m_seating;
    StateTransfer& m_transfer;
};

} // namespace game
