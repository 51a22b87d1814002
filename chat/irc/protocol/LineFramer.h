#pragma once

#include <QStringList>

namespace chat {

/// Cuts received text into lines, holding back the unfinished last one.
class LineFramer {
public:
    /// Far beyond any line that a server sends. A longer line is dropped whole.
    static constexpr qsizetype kLongestLine = 16 * 1024;

    /// The lines that `text` completes, without the empty ones.
    QStringList Take(QStringView text);

private:
    void Extend(QStringView text);

    QString m_oldText;
    bool m_overlong = false;
};

} // namespace chat
