/*
 * Stands in for a networked session by applying records to the table at once, each followed by the
 * records it gives rise to. Requests for card numbers are queued as closures, and run immediately
 * unless the link plays a connected one.
 */
#include "tests/support/game/LocalLink.h"

#include "game/foundation/Startup.h"

#include <QPointer>

namespace game {

LocalLink::LocalLink(Startup& startup, Table& table)
    : m_startup(startup)
    , m_table(table)
{
}

void LocalLink::Execute(const Record& record)
{
    // Noted before it is applied, so TakeRecords also yields records that the table refused.
    m_records << record.ToText();
    // Through the wire's form, as every other table gets it.
    if (!m_table.Apply(Record::Parse(record.ToText())))
        return;
    // Depth first: what a follow-up gives rise to runs before the next follow-up.
    for (const Record& followUp : m_table.TakeFollowUps())
        Execute(followUp);
}

void LocalLink::GetNewCardNumbers(int count, QObject* context, std::function<void(int first)> granted)
{
    m_waiting << [this, count, context = QPointer(context), granted = std::move(granted)] {
        // Looked up when granted, not when asked, so that cards made meanwhile count. With 18 as
        // the highest number, a request for 3 gets 19 and the next one 22. The numbers are used up
        // even if the context is gone and nobody is told.
        for (const CardPtr& card : m_startup.Cards)
            m_lastNumber = std::max(m_lastNumber, card->GetCardNumber());
        const int first = m_lastNumber + 1;
        m_lastNumber += count;
        if (context)
            granted(first);
    };
    if (!IsConnected)
        GrantNumbers();
}

void LocalLink::GrantNumbers()
{
    // Each request leaves the list before it runs, so one that asks for more numbers can add to
    // the list and is served in this same loop.
    while (!m_waiting.isEmpty())
        m_waiting.takeFirst()();
}

clsPlayer& LocalLink::SeatPlayer(int seat, const QString& name)
{
    Participant who;
    who.Name = name;
    return *m_table.LoadPlayer(seat, who);
}

QStringList LocalLink::TakeRecords()
{
    return std::exchange(m_records, {});
}

} // namespace game
