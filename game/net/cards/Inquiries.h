#pragma once

#include "common/Record.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace game {

class Network;

/// The host's open questions to the other players about things that it lacks itself. Each thing is asked for once,
/// however many want it, and all of them hear the outcome.
class Inquiries {
public:
    using Key = qint64;
    /// `answer` is null when nobody had the thing.
    using Delivery = std::function<void(int socket, Key key, const Record* answer)>;

    Inquiries(const Network& net, Delivery deliver);

    /// Yields the sockets to which the question must now be put.
    QList<int> Open(Key key, int asker);
    bool Awaits(Key key, int socket) const;
    /// A useful answer ends the inquiry, and so does the last of the others.
    void Answered(Key key, int socket, const Record* useful);

    void ConnectionClosed(int socket);
    /// Ends the inquiries that have met silence for too long.
    void Tick();

private:
    struct Inquiry {
        QSet<int> Askers;
        QSet<int> Asked;
        int Ticks = 0;
    };

    void End(Key key, const Record* answer);

    const Network& m_net;
    Delivery m_deliver;
    QHash<Key, Inquiry> m_open;
};

} // namespace game
