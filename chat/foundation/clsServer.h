#pragma once

#include "common/Product.h"

#include <QStringList>

#include <optional>

namespace chat {

/// A player or spectator as a game server listed it.
struct clsPlayer {
    QString Name;
    QString IpAddress;
    bool Connected = false;

    bool operator==(const clsPlayer&) const = default;
};

/// A fixed number of places, counted from 1, for the players or the spectators of a server.
class PlayerSlots {
public:
    explicit PlayerSlots(int places);

    /// The place taken; 0 when none was free.
    int Add(clsPlayer player);
    /// The first of that name, else the one in the place of that number.
    std::optional<clsPlayer> Get(const QString& nameOrIndex) const;
    /// Everyone of that name, and the one in the place of that number.
    void Remove(const QString& nameOrIndex);
    void Clear();
    QList<clsPlayer> Occupants() const;

private:
    QList<std::optional<clsPlayer>> m_places;
};

/// How far the handshake of an administration link has come.
enum class Handshake { Waiting = -2, Failed = -1, Passed = 0 };

/// One game server known to the chat program: managed by the user, or learned from another.
class clsServer {
public:
    static constexpr int kNoLink = -1;

    QString IpAddress;
    QString Port;
    QString Password;
    QString AdminPassword;
    QString Notes;
    QString Version;
    /// Needs no password.
    bool PServer = false;
    bool Advertise = false;
    /// Its texts are shown in a window.
    bool Listen = false;
    /// The numbers of players and spectators, as last counted or advertised.
    int RPCount = 0;
    int RSCount = 0;

    int TCPClientIndex = kNoLink;
    Handshake GotPlayerIndex = Handshake::Failed;
    /// The server's proof held.
    bool Authenticated = false;
    /// The server took the administrator password.
    bool Connected = false;
    /// How many refreshes of the lists are still wanted.
    int Update = 0;

    // Which list the lines now arriving belong to.
    bool ArePlayers = false;
    bool AreSpectators = false;
    bool AreIPs = false;

    QString Address() const { return IpAddress + u':' + Port; }
    bool HasLink() const { return TCPClientIndex != kNoLink; }

    int Addplayer(clsPlayer player) { return m_players.Add(std::move(player)); }
    void Removeplayer(const QString& nameOrIndex) { m_players.Remove(nameOrIndex); }
    void Removeplayers() { m_players.Clear(); }
    std::optional<clsPlayer> GetPlayer(const QString& nameOrIndex) const { return m_players.Get(nameOrIndex); }
    QList<clsPlayer> GetPlayers() const { return m_players.Occupants(); }
    /// Also kept in `RPCount`.
    int PlayerCount();

    int AddSpectator(clsPlayer spectator) { return m_spectators.Add(std::move(spectator)); }
    void RemoveSpectator(const QString& nameOrIndex) { m_spectators.Remove(nameOrIndex); }
    void RemoveSpectators() { m_spectators.Clear(); }
    std::optional<clsPlayer> GetSpectator(const QString& nameOrIndex) const { return m_spectators.Get(nameOrIndex); }
    QList<clsPlayer> GetSpectators() const { return m_spectators.Occupants(); }
    /// Also kept in `RSCount`.
    int SpectatorCount();

    void AddBannedIP(const QString& address);
    void RemoveBannedIP(const QString& address) { m_bannedIPs.removeAll(address); }
    void RemoveBannedIPs() { m_bannedIPs.clear(); }
    QStringList GetBannedIPs() const { return m_bannedIPs; }

private:
    PlayerSlots m_players{kPlayerSeats};
    PlayerSlots m_spectators{kSpectatorSeats};
    QStringList m_bannedIPs;
};

} // namespace chat
