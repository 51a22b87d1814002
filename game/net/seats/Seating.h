#pragma once

#include "game/net/seats/SeatRecords.h"

#include <QObject>

namespace game {

/// Who sits where, on every table: carries out what the host has decided, and asks it for the local user's seat.
class Seating : public QObject {
    Q_OBJECT

public:
    explicit Seating(const SessionContext& context);

    // The local user

    /// Leaves the table empty, for a server to fill.
    void UnloadAll();
    /// A new table with the local user alone at it.
    void SitAlone();
    /// Whether the next connection asks for a spectator's seat.
    void SetSpectatorMode(bool spectator) { m_wantedRole = spectator ? Role::Spectator : Role::Player; }
    void AskForSeat();
    void AskForSwitch(Role role);
    /// Unloads the player seat of a user who also has a spectator's.
    void FinishSwitch();
    void GiveUpSeats();

    // The host's records

    Result GotSeat(const Record& record);
    Result GotSwitch(const Record& record);
    Result LoadSeat(const Record& record);
    Result PlayerDisconnected(const Record& record);
    Result PlayerReconnected(const Record& record);
    /// Before and after the table applies UNLOADPLAYER or UNLOADSPECTATOR.
    void TellOfLeaving(const Record& record);
    void SeatUnloaded(const Record& record);

    /// With its history line. Null for an index that is no seat.
    Participant* Load(Role role, int seat, const Participant& who);
    void Reconnect(int seat, const Participant& who);
    /// The people change places; the cards stay.
    void ChangePlaces(int first, int second);

    /// Raises DeckLoadDue once a fresh seat has arrived.
    void Tick();

signals:
    void LocalPlayerSeated();
    void DeckLoadDue(int seat);
    /// The player was unloaded or lost the connection.
    void PlayerGone(int seat);
    /// On the host: somebody took a player's seat, or took one back, and has been sent the table.
    void PlayerSeated(int seat);
    void PlacesChanged(int first, int second);

private:
    Result TakeGrant(const Record& record);
    void Tell(int textId, const QString& name);

    const SessionContext m_context;
    Startup& m_startup;
    Table& m_table;
    Role m_wantedRole = Role::Player;
    bool m_deckLoadPending = false;
};

} // namespace game
