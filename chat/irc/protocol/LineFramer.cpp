#include "chat/irc/protocol/LineFramer.h"

#include "chat/irc/protocol/WireText.h"

#include <algorithm>

namespace chat {

QStringList LineFramer::Take(QByteArrayView bytes)
{
    const auto isBreak = [](char byte) { return byte == '\r' || byte == '\n'; };
    QStringList lines;
    // A read in a flood holds hundreds of lines: one list for all of them, not one for each doubling.
    lines.reserve(std::count_if(bytes.begin(), bytes.end(), isBreak));
    const char* const end = bytes.data() + bytes.size();
    for (const char* start = bytes.data();;) {
        const char* const lineEnd = std::find_if(start, end, isBreak);
        if (lineEnd == end) {
            Extend({start, lineEnd});
            return lines;
        }
        // Most lines lie whole in one read, and are read from it without a copy.
        if (m_oldText.isEmpty() && !m_overlong) {
            if (lineEnd != start && lineEnd - start <= kLongestLine)
                lines.append(DecodeLine({start, lineEnd}));
        } else {
            Extend({start, lineEnd});
            if (!m_oldText.isEmpty())
                lines.append(DecodeLine(m_oldText));
            m_oldText.clear();
            m_overlong = false;
        }
        start = lineEnd + 1;
    }
}

void LineFramer::Extend(QByteArrayView bytes)
{
    m_overlong = m_overlong || m_oldText.size() + bytes.size() > kLongestLine;
    if (m_overlong)
        m_oldText.clear();
    else
        m_oldText.append(bytes);
}

} // namespace chat
