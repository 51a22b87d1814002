#include "platform/Files.h"

#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>

namespace {

/// A lock of the open file itself, not of the process, so that closing another handle of the file keeps it.
bool LockWholeFile(int handle, short type, bool wait)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return fcntl(handle, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0;
}

Failure FailureOf(const QFileDevice& file)
{
    return Failure(file.fileName() + ": " + file.errorString());
}

/// Each line without its line break.
template <typename Visit>
void ForEachLine(QStringView text, const Visit& visit)
{
    const auto withoutReturn = [](QStringView line) { return line.endsWith(u'\r') ? line.chopped(1) : line; };
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; start = end + 1, end = text.indexOf(u'\n', start))
        visit(withoutReturn(text.sliced(start, end - start)));
    if (start < text.size())
        visit(withoutReturn(text.sliced(start)));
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
    // Counted first, so that the list is allocated once.
    QStringList lines;
    lines.reserve(text.count(u'\n') + 1);
    ForEachLine(text, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QList<QStringView> SplitLineViews(QStringView text)
{
    QList<QStringView> lines;
    lines.reserve(text.count(u'\n') + 1);
    ForEachLine(text, [&](QStringView line) { lines.append(line); });
    return lines;
}

bool RegisterFileUser(const QFileDevice& file, const std::function<void()>& whenFirst)
{
    // Each user holds a shared lock; only the first finds none. It acts while its lock is still exclusive, and turning
    // that lock into a shared one is a single step, so no other user comes in between.
    const int handle = file.handle();
    const bool first = LockWholeFile(handle, F_WRLCK, false);
    if (first && whenFirst)
        whenFirst();
    // Waits at most for another first user to finish in the same way.
    LockWholeFile(handle, F_RDLCK, true);
    return first;
}
