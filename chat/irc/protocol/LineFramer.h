#pragma once

#include <QStringList>

namespace chat {

/// Cuts received bytes into lines, holding back the unfinished last one, and reads each line as text.
class LineFramer {
public:
    /// Far beyond any line that a server sends. A longer line is dropped whole.
    static constexpr qsizetype kLongestLine = 16 * 1024;

    /// The lines that `bytes` completes, without the empty ones.
    QStringList Take(QByteArrayView bytes);

private:
    void Extend(QByteArrayView bytes);

    QByteArray m_oldText;
    bool m_overlong = false;
};

} // namespace chat
