/*
 * Tracks who wants a thing and who has still to answer for it. Open starts an inquiry or joins a
 * running one, Answered strikes off one socket at a time, and End delivers the outcome to the
 * askers. Tick and ConnectionClosed keep an inquiry from waiting for somebody who will not answer.
 */
#include "game/net/cards/Inquiries.h"

#include "game/net/Network.h"
#include "game/net/Ticks.h"
#include "game/table/TableState.h"

using namespace std::chrono_literals;

namespace game {
namespace {

constexpr int kTimeToAnswer = Ticks(10s);
/// No table holds more cards.
constexpr int kMostInquiries = kHighestCardNumber;

} // namespace

Inquiries::Inquiries(const Network& net, Delivery deliver)
    : m_net(net)
    , m_deliver(std::move(deliver))
{
}

QList<int> Inquiries::Open(Key key, int asker)
{
    if (const auto open = m_open.find(key); open != m_open.end()) {
        open->Askers << asker;
        return {};
    }

    QList<int> others = m_net.PlayerSockets();
    others.removeAll(kOwnSocket);
    others.removeAll(asker);
    if (others.isEmpty() || m_open.size() >= kMostInquiries) {
        m_deliver(asker, key, nullptr);
        return {};
    }
    m_open.insert(key, {{asker}, {others.cbegin(), others.cend()}});
    return others;
}

bool Inquiries::Awaits(Key key, int socket) const
{
    return m_open.value(key).Asked.contains(socket);
}

void Inquiries::Answered(Key key, int socket, const Record* useful)
{
    // Each socket is struck off once, so repeated or late answers change nothing. With 5 and 6
    // asked, a useless answer from 5 leaves 6 waiting; another from 6 ends the inquiry with null.
    const auto open = m_open.find(key);
    if (open != m_open.end() && open->Asked.remove(socket) && (useful || open->Asked.isEmpty()))
        End(key, useful);
}

void Inquiries::ConnectionClosed(int socket)
{
    // Done first, so that an inquiry ended below delivers nothing to the closed socket.
    for (Inquiry& inquiry : m_open)
        inquiry.Askers.remove(socket);
    for (const Key key : m_open.keys())
        Answered(key, socket, nullptr);
}

void Inquiries::Tick()
{
    // The keys are a copy, since End removes entries during the loop.
    for (const Key key : m_open.keys()) {
        if (const auto open = m_open.find(key); open != m_open.end() && ++open->Ticks > kTimeToAnswer)
            End(key, nullptr);
    }
}

void Inquiries::End(Key key, const Record* answer)
{
    // Taken out before delivery, so the callback may open the same key anew.
    const Inquiry inquiry = m_open.take(key);
    for (const int asker : inquiry.Askers)
        m_deliver(asker, key, answer);
}

} // namespace game
