#include "common/RotatingLog.h"

#include "platform/Ansi.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

namespace {

constexpr int kOlderFiles = 9;

} // namespace

QString GeneralDateText(const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(u't').trimmed();
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' ' + locale.toString(moment.time(), timeFormat);
}

RotatingLog::RotatingLog(QString stem, QString separator, qint64 rotationSize, Encoding encoding)
    : m_stem(std::move(stem))
    , m_separator(std::move(separator))
    , m_rotationSize(rotationSize)
    , m_encoding(encoding)
{
}

bool RotatingLog::Open(bool advanced)
{
    m_file.close();
    if (!advanced)
        return OpenFile({}, true);

    // A file in the code page, from before its logs were in UTF-8, is moved on whole rather than mixed with UTF-8.
    const bool hasRoom = (QFileInfo(PathOf({})).size() < m_rotationSize && !HoldsOtherEncoding()) || Rotate();
    if (hasRoom && OpenFile({}, false))
        return true;
    return OpenFile(QString(Timestamp()).replace(QRegularExpression("[^\\w.-]"), "_"), true);
}

void RotatingLog::Write(const QString& text, bool advanced)
{
    if (!IsOpen())
        return;
    const QString line = Timestamp() + m_separator + text + "\r\n";
    m_file.write(m_encoding == Encoding::Utf8 ? line.toUtf8() : ToAnsi(line));
    if (!std::exchange(m_flushDue, true))
        QTimer::singleShot(0, &m_file, [this] { Flush(); });

    m_countedSize += text.size() + 2;
    if (advanced && m_countedSize >= m_rotationSize)
        Open(advanced);
}

void RotatingLog::Flush()
{
    m_flushDue = false;
    if (IsOpen())
        m_file.flush();
}

QString RotatingLog::PathOf(const QString& suffix) const
{
    return m_stem + suffix + ".log";
}

bool RotatingLog::OpenFile(const QString& suffix, bool afresh)
{
    m_file.setFileName(PathOf(suffix));
    // Always appending: copies that run from one folder share the file, and would write over each other's lines.
    // For the same reason only a file that no other copy writes to is started afresh.
    const bool opened = m_file.open(QIODevice::ReadWrite | QIODevice::Append);
    if (opened)
        RegisterFileUser(m_file, [this, afresh] {
            if (afresh)
                m_file.resize(0);
        });
    m_countedSize = opened ? m_file.size() : 0;
    return opened;
}

bool RotatingLog::Rotate() const
{
    QFile::remove(PathOf(QString::number(kOlderFiles)));
    for (int number = kOlderFiles; number >= 1; --number) {
        const QString newer = PathOf(number > 1 ? QString::number(number - 1) : QString());
        if (QFile::exists(newer) && !QFile::rename(newer, PathOf(QString::number(number))))
            return false;
    }
    return true;
}

bool RotatingLog::HoldsOtherEncoding() const
{
    QFile file(PathOf({}));
    return m_encoding == Encoding::Utf8 && file.open(QIODevice::ReadOnly) && !file.readAll().isValidUtf8();
}

// Formatting a date costs more than writing a line, so it is done once a second.
const QString& RotatingLog::Timestamp()
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (std::exchange(m_stampedSecond, second) != second)
        m_timestamp = GeneralDateText(QDateTime::fromSecsSinceEpoch(second));
    return m_timestamp;
}
