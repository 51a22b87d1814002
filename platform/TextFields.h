#pragma once

#include <QStringView>

#include <array>

/// The first fields of a line that a separator cuts, as views into the line. Readers of files want only the first
/// few, so the rest are not cut at all.
template <qsizetype N>
class LeadingFields {
public:
    /// A line without the separator is one field.
    LeadingFields(QStringView line, QChar separator)
    {
        for (qsizetype start = 0; m_count < N;) {
            const qsizetype end = line.indexOf(separator, start);
            m_fields[m_count++] = line.sliced(start, (end < 0 ? line.size() : end) - start);
            if (end < 0)
                break;
            start = end + 1;
        }
    }

    /// At most N.
    qsizetype Count() const { return m_count; }
    QStringView operator[](qsizetype index) const { return m_fields[index]; }
    /// Empty for a field that the line lacks.
    QStringView Value(qsizetype index) const { return index < m_count ? m_fields[index] : QStringView(); }

private:
    std::array<QStringView, N> m_fields;
    qsizetype m_count = 0;
};
