/*
 * Finds, moves, copies and deletes pictures below one root folder by their stored paths. Resolve
 * turns a stored path into a full one, step by step, using the spelling that Listing has read from
 * the disk. Listing caches each folder at first use, so PrepareTarget must enter what it is about
 * to create. Find trusts the cache for absence but asks the disk before it confirms a file.
 */
#include "game/dbtools/PictureFolder.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace game {
namespace {

// None for a path that is absolute or climbs.
QStringList Steps(QString path)
{
    // The slashes are replaced in `path` itself, so the tests below see one kind only. An empty
    // path gives an empty list too, just like a refused one.
    const QStringList steps = path.replace('\\', '/').split('/', Qt::SkipEmptyParts);
    const bool leaves =
        path.startsWith('/') || path.contains(':') || path.contains(QChar::Null) || steps.contains("..");
    return leaves ? QStringList() : steps;
}

} // namespace

PictureFolder::PictureFolder(const QString& root)
    : m_root(QDir(ResolvePath(root)).absolutePath())
{
}

QString PictureFolder::Find(const QString& path)
{
    const QString file = Resolve(path);
    // Most names asked for are not there, and the listing knows that without asking the disk.
    const QFileInfo info(file);
    if (file.isEmpty() || !Listing(info.path()).contains(info.fileName().toCaseFolded()))
        return {};
    // Moving or deleting a file does not take it out of the listing, and a folder may bear the
    // name, so the disk has the last word.
    return info.isFile() ? file : QString();
}

bool PictureFolder::MoveFileEnsureFolder(PictureFolder& source, const QString& sourcePath, const QString& path)
{
    const QString file = source.Find(sourcePath);
    // The target is prepared only once the source is known to exist; a missing picture thus leaves
    // no empty folders behind.
    const QString target = !file.isEmpty() && source.Holds(file) ? PrepareTarget(path) : QString();
    return !target.isEmpty() && QFile::rename(file, target);
}

bool PictureFolder::CopyFileEnsureFolder(const QString& sourcePath, const QString& path, bool deleteSource)
{
    const QString file = Find(sourcePath);
    const QString target = file.isEmpty() ? QString() : PrepareTarget(path);
    if (target.isEmpty())
        return false;
    return deleteSource ? QFile::rename(file, target) : QFile::copy(file, target);
}

void PictureFolder::DeleteFolder(const QString& path)
{
    if (const QString folder = Resolve(path); !folder.isEmpty())
        QDir(folder).removeRecursively();
    // Forgotten so that PrepareTarget calls mkpath again for folders that have just gone.
    m_madeFolders.clear();
}

// A spoiler's folder may hold links to anywhere. Following every file's path costs more than the move itself, so
// only a linked file is followed, and each folder once.
bool PictureFolder::Holds(const QString& file)
{
    const QFileInfo info(file);
    if (info.isSymLink())
        return IsInsideFolder(file, m_root);
    const QString folder = info.path();
    if (!m_foldersInside.contains(folder))
        m_foldersInside.insert(folder, folder == m_root || IsInsideFolder(folder, m_root));
    return m_foldersInside.value(folder);
}

QString PictureFolder::Resolve(const QString& path)
{
    const QStringList steps = Steps(path);
    if (steps.isEmpty())
        return {};
    QString resolved = m_root;
    // A step that is not listed keeps the spelling it was given. With "smalljpg" on disk,
    // "SmallJPG\A.jpg" resolves to "smalljpg/A.jpg" below the root.
    for (const QString& step : steps)
        resolved += '/' + Listing(resolved).value(step.toCaseFolded(), step);
    return resolved;
}

QString PictureFolder::PrepareTarget(const QString& path)
{
    const QString target = Resolve(path);
    const QString folder = QFileInfo(target).path();
    if (target.isEmpty() || (!m_madeFolders.contains(folder) && !QDir().mkpath(folder)))
        return {};
    m_madeFolders.insert(folder);
    // Walks up from the target to the root. For "smalljpg/a.jpg" it enters "a.jpg" in the listing
    // of "smalljpg", then "smalljpg" in that of the root, and stops there.
    for (QFileInfo entry(target); entry.filePath().size() > m_root.size(); entry.setFile(entry.path()))
        Listing(entry.path()).insert(entry.fileName().toCaseFolded(), entry.fileName());
    return target;
}

// Use the returned reference at once: a call for another folder may add to m_listings and move its
// entries.
QHash<QString, QString>& PictureFolder::Listing(const QString& folder)
{
    if (!m_listings.contains(folder)) {
        QHash<QString, QString>& names = m_listings[folder];
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted))
            names.insert(name.toCaseFolded(), name);
    }
    return m_listings[folder];
}

} // namespace game
