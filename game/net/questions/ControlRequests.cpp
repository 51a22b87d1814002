/*
 * Lets two players change seats by consent. The host checks an offer, notes it in m_offers and
 * passes it to the seat that was asked; there Asked keeps it in m_offered until Answer sends the
 * reply. The host takes a reply only if it matches the noted offer and then announces it,
 * whereupon Granted makes the change or Denied writes a line in the history.
 */
#include "game/net/questions/ControlRequests.h"

#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/seats/Seating.h"
#include "game/table/Table.h"

namespace game {
namespace {

constexpr int kTextDenied = 9330;

Record ControlRecord(const QString& command, int offered, int asked)
{
    return Record(command).Add("I", offered).Add("C", asked).Add("B", offered);
}

} // namespace

ControlRequests::ControlRequests(const SessionContext& context, Seating& seating)
    : m_context(context)
    , m_seating(seating)
{
}

void ControlRequests::Answer(bool accepted)
{
    // The offer is cleared as it is read, so a second answer sends nothing.
    if (const std::optional<int> offered = std::exchange(m_offered, std::nullopt)) {
        const QString command = accepted ? "GIVECONTROLTO" : "DENYGIVECONTROLTO";
        m_context.Net.AskHost(ControlRecord(command, *offered, m_context.Startup.LocalPlayerIndex));
    }
}

Result ControlRequests::Request(int socket, const Record& record)
{
    const int own = m_context.Net.GetClientIndex(socket);
    // A sender may offer only the seat of its own connection. B may be missing, but if it is there
    // it must name the same seat.
    if (own < 0 || record.Number("I", -1) != own || record.Number("B", own) != own)
        return kNotAllowed;
    const int asked = record.Number("C", -1);
    if (asked == own || !m_context.Table.IsPresent(asked))
        return kBadSeat;

    // Each asked seat has one offer at most. If seat 2 and then seat 3 offer to seat 0, the entry
    // for 0 becomes 3, and a reply that names 2 gets kNotAsked.
    m_offers.insert(asked, own);
    m_context.Net.Answer(m_context.Startup.Players[asked]->tcpClient,
                         ControlRecord("REQUESTGIVECONTROLTO", own, asked));
    return {};
}

Result ControlRequests::PlayerAnswered(int socket, const Record& record)
{
    const int own = m_context.Net.GetClientIndex(socket);
    if (!m_offers.contains(own) || record.Number("C", -1) != own || record.Number("I", -1) != m_offers[own])
        return kNotAsked;
    m_context.Net.Announce(ControlRecord(record.Command(), m_offers.take(own), own));
    return {};
}

Result ControlRequests::Asked(const Record& record)
{
    const clsPlayer* offerer = m_context.Startup.Players[record.Number("I", -1)];
    if (!offerer || !m_context.Table.HasControl(record.Number("C", -1)))
        return kBadSeat;
    m_offered = offerer->GetIndex();
    emit ControlAsked(offerer->Name);
    return {};
}

Result ControlRequests::Granted(const Record& record)
{
    const int offered = record.Number("I", -1);
    const int asked = record.Number("C", -1);
    if (offered == asked || !m_context.Startup.Players[offered] || !m_context.Startup.Players[asked])
        return kBadSeat;
    // Offers are held by seat number, so those that touch either seat are dropped before the
    // people behind the numbers change.
    PlayerGone(offered);
    PlayerGone(asked);
    m_seating.ChangePlaces(offered, asked);
    return {};
}

Result ControlRequests::Denied(const Record& record)
{
    Startup& startup = m_context.Startup;
    const clsPlayer* offerer = startup.Players[record.Number("I", -1)];
    const clsPlayer* asked = startup.Players[record.Number("C", -1)];
    if (!offerer || !asked)
        return kBadSeat;
    startup.History.AddText(startup.GetLangText(kTextDenied, asked->Name, offerer->Name));
    return {};
}

void ControlRequests::PlayerGone(int seat)
{
    m_offers.removeIf([seat](QMap<int, int>::iterator offer) { return offer.key() == seat || offer.value() == seat; });
    const int local = m_context.Startup.LocalPlayerIndex;
    // The local question lapses when the offerer goes, when the local user's own seat is the one
    // concerned, or when the local user has no seat.
    if (m_offered && (m_offered == seat || local == seat || local < 0)) {
        m_offered.reset();
        emit ControlWithdrawn();
    }
}

void ControlRequests::Clear()
{
    m_offers.clear();
    m_offered.reset();
    emit ControlWithdrawn();
}

} // namespace game
