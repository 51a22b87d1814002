#pragma once

#include <QDateTime>
#include <QFile>

/// A log file of dated lines. A plain log starts afresh when opened, unless another copy is writing to it; an
/// advanced one is appended to and, when it has grown large, moved through nine numbered older files. Failures lose
/// lines and are never reported.
class RotatingLog {
public:
    static constexpr qint64 kRotationSize = 5'000'000;

    enum class Encoding { Ansi, Utf8 };

    /// The file is `stem` + ".log"; `separator` stands between a line's date and its text.
    RotatingLog(QString stem, QString separator, qint64 rotationSize = kRotationSize,
                Encoding encoding = Encoding::Ansi);

    bool Open(bool advanced);
    bool IsOpen() const { return m_file.isOpen(); }
    /// The line reaches the disk when the event loop next turns, so that a burst costs one write.
    void Write(const QString& text, bool advanced);
    void Flush();

private:
    QString PathOf(const QString& suffix) const;
    bool OpenFile(const QString& suffix, bool afresh);
    bool Rotate() const;
    bool HoldsOtherEncoding() const;
    const QString& Timestamp();

    QString m_stem;
    QString m_separator;
    qint64 m_rotationSize;
    Encoding m_encoding;
    QFile m_file;
    qint64 m_countedSize = 0;
    bool m_flushDue = false;
    qint64 m_stampedSecond = 0;
    QString m_timestamp;
};

/// The system's short date and long time.
QString GeneralDateText(const QDateTime& moment);
