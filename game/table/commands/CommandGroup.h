#pragma once

#include "game/foundation/LanguageMessages.h"
#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "game/table/Table.h"

namespace game {

/// The base of the commands of one topic, which turn the user's wishes into records.
///
/// The table moves on while a menu or prompt is open. So a command takes a seat or a card number, looks it up and
/// checks the user's right to it when it runs, and does nothing when either has gone.
class CommandGroup {
public:
    CommandGroup(Startup& startup, Table& table, SessionLink& link)
        : m_startup(startup)
        , m_table(table)
        , m_link(link)
    {
    }

protected:
    static constexpr int kWireTrue = -1;

    void Send(const Record& record) { m_link.Execute(record); }
    /// A history line for every table; those that take no language messages get `english`.
    void Announce(int textId, const QStringList& arguments, const QString& english)
    {
        SendLangMessage(m_startup, m_link, textId, arguments, english);
    }

    /// The local player; null for a spectator.
    clsPlayer* ChoosePlayer() const { return m_table.Player(m_startup.LocalPlayerIndex); }
    /// Null unless the seat is the local player's.
    clsPlayer* OwnSeat(int seat) const { return m_table.HasControl(seat) ? m_table.Player(seat) : nullptr; }

    Startup& m_startup;
    Table& m_table;
    SessionLink& m_link;
};

} // namespace game
