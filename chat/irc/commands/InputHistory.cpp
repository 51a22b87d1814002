/*
 * Steps through typed lines: Add fills the trailing blank entry and appends a new one, and
 * Previous and Next stop at the ends.
 */
#include "chat/irc/commands/InputHistory.h"

#include <algorithm>

namespace chat {

void InputHistory::Add(const QString& line)
{
    // The list is never empty, so there is an entry to overwrite.
    m_lines.last() = line;
    m_index = m_lines.size();
    m_lines.append(QString());
}

QString InputHistory::Previous()
{
    m_index = std::max<qsizetype>(m_index - 1, 0);
    return m_lines[m_index];
}

QString InputHistory::Next()
{
    m_index = std::min(m_index + 1, m_lines.size() - 1);
    return m_lines[m_index];
}

} // namespace chat
