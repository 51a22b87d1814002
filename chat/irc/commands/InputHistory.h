#pragma once

#include <QStringList>

namespace chat {

/// The lines typed into one window. The last entry is the empty line that is being typed.
class InputHistory {
public:
    void Add(const QString& line);
    QString Previous();
    QString Next();

private:
    QStringList m_lines = {QString()};
    qsizetype m_index = 0;
};

} // namespace chat
