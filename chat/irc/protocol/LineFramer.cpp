#include "chat/irc/protocol/LineFramer.h"

#include "chat/irc/protocol/WireText.h"

namespace chat {

QStringList LineFramer::Take(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        Extend(bytes.sliced(start, i - start));
        if (!m_oldText.isEmpty())
            lines.append(DecodeLine(m_oldText));
        m_oldText.clear();
        m_overlong = false;
        start = i + 1;
    }
    Extend(bytes.sliced(start));
    return lines;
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
