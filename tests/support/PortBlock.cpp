#include "tests/support/PortBlock.h"

#include <stdexcept>

namespace {

// Below the range from which the system hands out ports of its own choice.
constexpr int kLowestGuard = 24000;
constexpr int kHighestGuard = 29000;

} // namespace

PortBlock::PortBlock()
{
    for (int port = kLowestGuard; port <= kHighestGuard; port += kPorts + 1) {
        if (m_guard.listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
            return;
    }
    throw std::runtime_error("No block of ports is free");
}
