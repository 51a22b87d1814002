#pragma once

#include "chat/foundation/clsServer.h"

#include <memory>

namespace chat {

using ServerPtr = std::shared_ptr<clsServer>;

/// The game servers that the chat program knows. A record keeps its index for as long as it is listed.
class GameServerList {
public:
    static constexpr int kNone = -1;

    /// The number of slots, some of which may be empty.
    int Count() const { return static_cast<int>(m_slots.size()); }
    /// Null for an empty slot, and for an index that is none.
    ServerPtr At(int index) const { return m_slots.value(index); }
    /// The records in the order of their slots.
    QList<ServerPtr> All() const;

    /// The index of that host and port, whatever their letter case, or `kNone`.
    int Find(const QString& host, const QString& port) const;
    /// The index of the server's address. Only a server that is not listed yet is stored, in the first empty slot.
    int Place(const ServerPtr& server);
    void Remove(int index);

    /// The server chosen in the panel, if any.
    ServerPtr Selected() const { return At(m_selected); }
    void Select(int index) { m_selected = index; }

private:
    QList<ServerPtr> m_slots;
    int m_selected = kNone;
};

} // namespace chat
