/*
 * Keeps servers in slots, where a null pointer marks a free one. Removing empties a slot instead
 * of closing the gap, so the other indexes hold, and Place looks for the address first, so no
 * second record is stored for it.
 */
#include "chat/foundation/GameServerList.h"

namespace chat {

QList<ServerPtr> GameServerList::All() const
{
    QList<ServerPtr> servers = m_slots;
    servers.removeAll(ServerPtr());
    return servers;
}

int GameServerList::Find(const QString& host, const QString& port) const
{
    const QString address = host + u':' + port;
    for (int index = 0; index < Count(); ++index) {
        if (m_slots[index] && m_slots[index]->Address().compare(address, Qt::CaseInsensitive) == 0)
            return index;
    }
    return kNone;
}

int GameServerList::Place(const ServerPtr& server)
{
    if (const int listed = Find(server->IpAddress, server->Port); listed != kNone)
        return listed;
    // With a free slot ensured here, the search below cannot fail.
    if (!m_slots.contains(ServerPtr()))
        m_slots.append(ServerPtr());
    const qsizetype index = m_slots.indexOf(ServerPtr());
    m_slots[index] = server;
    return static_cast<int>(index);
}

void GameServerList::Remove(int index)
{
    if (At(index))
        m_slots[index].reset();
    // Otherwise the next server placed in this slot would be selected unasked.
    if (m_selected == index)
        m_selected = kNone;
}

} // namespace chat
