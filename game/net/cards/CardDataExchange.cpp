/*
 * Finds the data of cards that a table does not know. The table's wish goes to the host as
 * GETCARDINFO; Request answers from the host's own data or puts the question to players, whose
 * replies come back through PlayerAnswered and the inquiries to the one who asked. Answered then
 * stores the data and tells the table.
 */
#include "game/net/cards/CardDataExchange.h"

#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/cards/CardInfoRecords.h"
#include "game/table/Table.h"

namespace game {
namespace {

std::optional<QList<int>> RequestedIds(const Record& record)
{
    const std::optional<QList<int>> ids = record.Numbers("IDS");
    return ids && ids->size() <= kHighestCardNumber ? ids : std::nullopt;
}

} // namespace

CardDataExchange::CardDataExchange(const SessionContext& context)
    : m_context(context)
    , m_inquiries(context.Net, [&net = context.Net](int socket, Inquiries::Key id, const Record* answer) {
        net.Answer(socket, answer ? *answer : CardInfoRecord(int(id), nullptr));
    })
{
    connect(&context.Table, &Table::CardInfoNeeded, this, &CardDataExchange::Want);
}

Result CardDataExchange::Request(int socket, const Record& record)
{
    const std::optional<QList<int>> ids = RequestedIds(record);
    if (!ids)
        return kBadRecord;

    // Gathered by player, so that each gets a single record. If 5 and 7 are lacking, and Open
    // names players 2 and 3 for 5 but only 3 for 7, then 2 is asked for 5, and 3 for 5 and 7.
    QMap<int, QList<int>> questions;
    for (const int id : *ids) {
        if (const std::optional<clsCardInfo> info = FindCardInfo(m_context.Startup, id)) {
            m_context.Net.Answer(socket, CardInfoRecord(id, &*info));
            continue;
        }
        for (const int player : m_inquiries.Open(id, socket))
            questions[player] << id;
    }
    for (const auto& [player, lacking] : questions.asKeyValueRange())
        m_context.Net.Answer(player, Record("GETCARDINFO").Add("IDS", lacking));
    return {};
}

Result CardDataExchange::PlayerAnswered(int socket, const Record& record)
{
    const std::optional<int> id = record.StrictNumber("ID");
    if (!id)
        return kBadRecord;

    // Written anew, so that only card data is passed on. An answer that comes second is no fault.
    const std::optional<clsCardInfo> info = ReadCardInfoRecord(record);
    const Record passedOn = CardInfoRecord(*id, info ? &*info : nullptr);
    m_inquiries.Answered(*id, socket, info ? &passedOn : nullptr);
    return {};
}

Result CardDataExchange::AskedByServer(const Record& record)
{
    const std::optional<QList<int>> ids = RequestedIds(record);
    if (!ids)
        return kBadRecord;
    // Every id gets its own reply, even when the card is unknown here, so that the server need not
    // wait for it.
    for (const int id : *ids) {
        const std::optional<clsCardInfo> info = FindCardInfo(m_context.Startup, id);
        m_context.Net.tcpClient.ClientSend(CardInfoRecord(id, info ? &*info : nullptr), Client::Pace::AtOnce);
    }
    return {};
}

Result CardDataExchange::Answered(const Record& record)
{
    const std::optional<int> id = record.StrictNumber("ID");
    if (!id)
        return kBadRecord;
    if (const std::optional<clsCardInfo> info = ReadCardInfoRecord(record))
        m_context.Startup.AddCardInfo(*info);
    // Told even when no data came, and after the data is added, so that the table can already find
    // it.
    m_context.Table.CardInfoAnswered(*id);
    return {};
}

void CardDataExchange::Want(const QList<int>& cardIds)
{
    // Later, since the table is in the middle of a record, and so that a whole state makes one request.
    if (m_wanted.isEmpty())
        QMetaObject::invokeMethod(this, &CardDataExchange::AskForWanted, Qt::QueuedConnection);
    m_wanted += cardIds;
}

void CardDataExchange::AskForWanted()
{
    // Emptying the list is also what lets the next Want queue a new request.
    m_context.Net.AskHost(Record("GETCARDINFO").Add("IDS", std::exchange(m_wanted, {})));
}

} // namespace game
