#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace game {

/// A folder of pictures, addressed by stored paths: relative, with backslashes, in any letter case. A path that
/// leads out of the folder names nothing. Each sub-folder is listed once, as an import asks for thousands of names:
/// a file that another program adds later is not seen.
class PictureFolder {
public:
    explicit PictureFolder(const QString& root);

    /// The full path of the picture; empty when there is none.
    QString Find(const QString& path);
    /// These make the folders on the way, and fail when the target exists.
    bool MoveFileEnsureFolder(PictureFolder& source, const QString& sourcePath, const QString& path);
    bool CopyFileEnsureFolder(const QString& sourcePath, const QString& path, bool deleteSource);
    void DeleteFolder(const QString& path);

private:
    bool Holds(const QString& file);
    QString Resolve(const QString& path);
    QString PrepareTarget(const QString& path);
    QHash<QString, QString>& Listing(const QString& folder);

    QString m_root;
    /// For each folder the names of its entries, found by their folded form.
    QHash<QString, QHash<QString, QString>> m_listings;
    QHash<QString, bool> m_foldersInside;
    QSet<QString> m_madeFolders;
};

} // namespace game
