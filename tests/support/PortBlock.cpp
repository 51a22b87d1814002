#include "tests/support/PortBlock.h"

#include "platform/Files.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kBlock = PortBlock::kPorts + 1;
// How far from the system's range blocks are sought: enough for every test job at once.
constexpr int kSpan = 5000;
// Those below are for services, and need privileges.
constexpr int kLowest = 1024;
constexpr int kHighest = 65535;

constexpr char kRangeFile[] = "/proc/sys/net/ipv4/ip_local_port_range";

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
    : PortBlock(SystemRange())
{
}

PortBlock::PortBlock(Range systemRange)
{
    const auto [low, high] = systemRange;
    // Just below the system's range first, then just above it.
    const Range areas[] = {{std::max(kLowest, low - kSpan), low - 1}, {high + 1, std::min(kHighest, high + kSpan)}};
    bool fits = false;
    for (const auto& [first, last] : areas) {
        // On a grid of whole blocks, so that blocks sought from different ranges coincide rather than overlap.
        for (int guard = (first + kBlock - 1) / kBlock * kBlock; guard + kBlock - 1 <= last; guard += kBlock) {
            fits = true;
            if (!m_guard.listen(QHostAddress::LocalHost, static_cast<quint16>(guard)))
                continue;
            if (NothingListensOn(First()))
                return;
            m_guard.close();
        }
    }
    const QString range = QString("%1-%2").arg(low).arg(high);
    throw std::runtime_error((fits ? "No block of ports is free beside the system's own range " + range
                                   : "No block of " + QString::number(kBlock)
                                         + " ports fits outside the system's own range " + range + " (" + kRangeFile
                                         + "): the tests need ports that no program is given unasked")
                                 .toStdString());
}

PortBlock::Range PortBlock::SystemRange()
{
    const QStringList fields = QString::fromLatin1(ReadFile(kRangeFile).ValueOr({})).simplified().split(u' ');
    bool low = false;
    bool high = false;
    const Range range{fields.value(0).toInt(&low), fields.value(1).toInt(&high)};
    if (!low || !high)
        throw std::runtime_error(std::string("Cannot read the system's range of ports from ") + kRangeFile);
    return range;
}
