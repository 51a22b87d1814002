#include "tests/support/PortBlock.h"

#include <stdexcept>

namespace {

// Below the range from which the system hands out ports of its own choice.
constexpr int kLowestGuard = 24000;
constexpr int kHighestGuard = 29000;

/// A program that outlived its test, or one that chose its port for itself, may listen there.
bool NothingListensOn(int first)
{
    for (int port = first; port < first + PortBlock::kPorts; ++port) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
            return false;
    }
    return true;
}

} // namespace

PortBlock::PortBlock()
{
    for (int port = kLowestGuard; port <= kHighestGuard; port += kPorts + 1) {
        if (!m_guard.listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
            continue;
        if (NothingListensOn(First()))
            return;
        m_guard.close();
    }
    throw std::runtime_error("No block of ports is free");
}
