#pragma once

#include "tests/support/chat/TestChatter.h"

#include <QElapsedTimer>
#include <QHash>

#include <vector>

namespace chat {

/// Tells whether the server held back a line of a chatter's: when the chatter handed each line to its socket, against
/// when a peer that the line reaches received it.
class HoldWitness {
public:
    struct Late {
        QString Line;
        qint64 Milliseconds;
    };
    /// Later than this, on loopback, is a line that the server held, however busy the machine is.
    static constexpr qint64 kHeldAfter = 500;

    explicit HoldWitness(TestChatter& chatter);

    /// A peer received `line`, as the server relays it, with the sender in front.
    void Received(const QString& line);
    /// The lines that arrived later than `kHeldAfter`.
    const std::vector<Late>& Held() const { return m_held; }
    /// The lines that arrived, of all that went.
    int Arrived() const { return m_arrived; }

private:
    /// A line as command, target and text, without the sender and the colon before the text.
    static QString Normal(const QString& line);

    QElapsedTimer m_clock;
    /// When each line last went.
    QHash<QString, qint64> m_handed;
    std::vector<Late> m_held;
    int m_arrived = 0;
};

} // namespace chat
