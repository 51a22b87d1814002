#include "chat/irc/protocol/LineFramer.h"

#include <utility>

namespace chat {

QStringList LineFramer::Take(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        Extend(text.sliced(start, i - start));
        if (!m_oldText.isEmpty())
            lines.append(std::exchange(m_oldText, {}));
        m_overlong = false;
        start = i + 1;
    }
    Extend(text.sliced(start));
    return lines;
}

void LineFramer::Extend(QStringView text)
{
    m_overlong = m_overlong || m_oldText.size() + text.size() > kLongestLine;
    if (m_overlong)
        m_oldText.clear();
    else
        m_oldText.append(text);
}

} // namespace chat
