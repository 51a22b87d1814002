#pragma once

#include <QTcpServer>

/// Consecutive ports that no other test gets while this lives, not even when nothing listens on them. They lie below
/// the range from which the system hands out ports of its own choice, so no socket of any program takes one unasked.
class PortBlock {
public:
    static constexpr int kPorts = 9;

    PortBlock();

    int First() const { return m_guard.serverPort() + 1; }

private:
    /// Listens just below the block, which is how other test processes know that it is taken.
    QTcpServer m_guard;
};
