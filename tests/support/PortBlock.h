#pragma once

#include <QTcpServer>

#include <utility>

/// Consecutive ports that no other test gets while this lives, not even when nothing listens on them. They lie outside
/// the range from which the system hands out ports of its own choice, so no socket of any program takes one unasked.
class PortBlock {
public:
    static constexpr int kPorts = 9;

    /// The first and last port of the system's own range.
    using Range = std::pair<int, int>;

    /// Throws where no block is free, or none fits outside the system's range.
    PortBlock();
    explicit PortBlock(Range systemRange);

    int First() const { return m_guard.serverPort() + 1; }

    static Range SystemRange();

private:
    /// Listens just below the block, which is how other test processes know that it is taken.
    QTcpServer m_guard;
};
