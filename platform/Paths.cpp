#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Leaves room for an extension within the 255 bytes of a file name, at three bytes a character.
constexpr int kMaxNameLength = 80;

QString WithSlashes(QString path)
{
    return path.replace(u'\\', u'/');
}

QString NameAsStored(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + name))
        return name;
    QDirIterator entries(folder.isEmpty() ? "." : folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.fileName();
    }
    return name;
}

/// Follows the links of the part of the path that exists.
QString RealPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() || path.isEmpty())
        return info.canonicalFilePath();
    return QDir::cleanPath(RealPath(info.path() == path ? QString() : info.path()) + u'/' + info.fileName());
}

bool IsUnsafeInName(QChar character)
{
    return character < u' ' || QStringView(u"/\\:*?\"<>|").contains(character);
}

} // namespace

QString ResolvePath(const QString& path)
{
    const QString written = WithSlashes(path);
    if (written.isEmpty() || QFileInfo::exists(written))
        return written;

    QString resolved = written.startsWith(u'/') ? "/" : "";
    for (const QString& step : written.split(u'/', Qt::SkipEmptyParts))
        resolved += NameAsStored(resolved, step) + u'/';
    return resolved.chopped(1);
}

QString ResolvePath(const QString& folder, const QString& relativePath)
{
    return QDir::cleanPath(ResolvePath(folder + u'/' + relativePath));
}

QString SafeFileName(const QString& name)
{
    QString safe = name.trimmed().left(kMaxNameLength);
    std::replace_if(safe.begin(), safe.end(), IsUnsafeInName, u'_');
    if (safe.isEmpty() || safe.startsWith(u'.'))
        safe.replace(0, 1, u'_');
    return safe.isEmpty() ? "_" : safe;
}

bool IsPlainFileName(const QString& name)
{
    return SafeFileName(name) == name;
}

QString ConfinedRelativePath(const QString& path)
{
    QStringList steps;
    for (const QString& step : WithSlashes(path).split(u'/', Qt::SkipEmptyParts)) {
        if (step != "." && step != ".." && !step.endsWith(u':'))
            steps << SafeFileName(step);
    }
    return steps.join(u'\\');
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QString root = RealPath(ResolvePath(folder));
    return !root.isEmpty() && RealPath(ResolvePath(path)).startsWith(root.endsWith(u'/') ? root : root + u'/');
}

ProgramFolder::ProgramFolder(QString path)
    : m_path(std::move(path))
{
}

ProgramFolder ProgramFolder::OfThisProgram()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}
