#pragma once

#include <QByteArray>

#include <optional>

/// Cuts a stream of bytes, however it arrives, into the records between its NULs.
class RecordFramer {
public:
    void Append(QByteArrayView bytes);

    /// The next whole record without its NUL. The view lasts until the next Append.
    std::optional<QByteArrayView> Next();

    /// The bytes that Next has not handed out yet.
    qsizetype Waiting() const { return m_bytes.size() - m_start; }

private:
    QByteArray m_bytes;
    qsizetype m_start = 0;
    /// No NUL lies between m_start and here, so a long record is searched only once.
    qsizetype m_searched = 0;
};
