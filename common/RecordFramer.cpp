/*
 * Gathers bytes in one buffer and finds records by moving offsets over it.
 */
#include "common/RecordFramer.h"

#include <utility>

void RecordFramer::Append(QByteArrayView bytes)
{
    // Spent records are dropped here and not in Next, whose views point into the buffer.
    if (m_start > 0) {
        m_bytes = m_bytes.sliced(m_start);
        m_searched -= std::exchange(m_start, 0);
    }
    m_bytes.append(bytes);
}

std::optional<QByteArrayView> RecordFramer::Next()
{
    const qsizetype end = m_bytes.indexOf('\0', m_searched);
    if (end < 0) {
        m_searched = m_bytes.size();
        return std::nullopt;
    }
    const QByteArrayView record(m_bytes.constData() + m_start, end - m_start);
    m_start = m_searched = end + 1;
    return record;
}
