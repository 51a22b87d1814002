/*
 * Holds a server's players and spectators in numbered places, with their counts and the banned
 * addresses. Removing someone empties the place without shifting the others, so numbers stay
 * valid, and Add fills the first empty place.
 */
#include "chat/foundation/clsServer.h"

namespace chat {

PlayerSlots::PlayerSlots(int places)
    : m_places(places)
{
}

int PlayerSlots::Add(clsPlayer player)
{
    const qsizetype index = m_places.indexOf(std::optional<clsPlayer>());
    if (index >= 0)
        m_places[index] = std::move(player);
    // A full list gives index -1 and so 0; the first place gives 1.
    return static_cast<int>(index + 1);
}

std::optional<clsPlayer> PlayerSlots::Get(const QString& nameOrIndex) const
{
    for (const std::optional<clsPlayer>& place : m_places) {
        if (place && place->Name == nameOrIndex)
            return place;
    }
    // Names are tried first, so a player called "2" is found before the one in place 2. Text that
    // is no number converts to 0, and index -1 yields an empty optional.
    return m_places.value(qsizetype{nameOrIndex.toInt()} - 1);
}

void PlayerSlots::Remove(const QString& nameOrIndex)
{
    for (qsizetype index = 0; index < m_places.size(); ++index) {
        std::optional<clsPlayer>& place = m_places[index];
        if (place && (place->Name == nameOrIndex || index + 1 == nameOrIndex.toInt()))
            place.reset();
    }
}

void PlayerSlots::Clear()
{
    for (std::optional<clsPlayer>& place : m_places)
        place.reset();
}

QList<clsPlayer> PlayerSlots::Occupants() const
{
    QList<clsPlayer> occupants;
    for (const std::optional<clsPlayer>& place : m_places) {
        if (place)
            occupants << *place;
    }
    return occupants;
}

int clsServer::PlayerCount()
{
    return RPCount = static_cast<int>(GetPlayers().size());
}

int clsServer::SpectatorCount()
{
    return RSCount = static_cast<int>(GetSpectators().size());
}

void clsServer::AddBannedIP(const QString& address)
{
    if (!m_bannedIPs.contains(address))
        m_bannedIPs << address;
}

} // namespace chat
