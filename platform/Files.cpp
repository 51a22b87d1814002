#include "platform/Files.h"

#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/file.h>

namespace {

Failure FailureOf(const QFileDevice& file)
{
    return Failure(file.fileName() + ": " + file.errorString());
}

} // namespace

Expected<QByteArray> ReadFile(const QString& path)
{
    if (path.isEmpty())
        return Failure("No file name given");
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return FailureOf(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return FailureOf(file);
    return bytes;
}

Expected<QString> ReadTextFile(const QString& path)
{
    const Expected<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return Failure(bytes.Error());
    return FromAnsi(*bytes);
}

Expected<QStringList> ReadLines(const QString& path)
{
    const Expected<QString> text = ReadTextFile(path);
    if (!text)
        return Failure(text.Error());
    return SplitLines(*text);
}

Result WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(ResolvePath(path));
    QDir().mkpath(QFileInfo(file.fileName()).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return FailureOf(file);
    return {};
}

Result WriteLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToAnsi(line) + "\r\n";
    return WriteFile(path, bytes);
}

Result CopyFile(const QString& source, const QString& target)
{
    const Expected<QByteArray> bytes = ReadFile(source);
    if (!bytes)
        return Failure(bytes.Error());
    return WriteFile(target, *bytes);
}

Expected<qint64> GetFileLength(const QString& path)
{
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return FailureOf(file);
    return file.size();
}

QStringList SplitLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

bool RegisterFileUser(const QFileDevice& file)
{
    // Each user holds a shared lock; only the first finds none.
    const int handle = file.handle();
    const bool first = flock(handle, LOCK_EX | LOCK_NB) == 0;
    // Waits at most for another first user to give up its exclusive lock in the same way.
    flock(handle, LOCK_SH);
    return first;
}
