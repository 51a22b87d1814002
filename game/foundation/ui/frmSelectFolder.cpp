/*
 * Lets the user walk through the folders of a disk and choose one. Open() does the work: it
 * rebuilds the whole tree for one folder, picks that folder and sets the drive list to match. The
 * drive list and a double click both lead back to it. Each item carries its full path, which
 * Folder() reads from the current item, so a caller can ask for it after the dialog is accepted.
 */
#include "game/foundation/ui/frmSelectFolder.h"

#include "common/ui/Controls.h"
#include "platform/Paths.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace game {
namespace {

// Holds an item's absolute path, since its visible text is only the last part.
constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentation = 12;
constexpr QSize kStartSize(360, 400);

// The roots of the file system and of the disks that are mounted in it.
QStringList Drives()
{
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots.append(drive.absoluteFilePath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The device test leaves out file systems without a disk behind them, such as proc or
        // tmpfs. A mount point can also be a single file, hence isDir().
        if (volume.isReady() && volume.device().startsWith("/dev/") && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    }
    // The root of the system usually comes from both loops.
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

QList<QDir> PathDownTo(QDir folder)
{
    // Works on its own copy of the folder and climbs, putting each parent in front: /srv/cards/art
    // gives /, /srv, /srv/cards, /srv/cards/art.
    QList<QDir> path = {folder};
    while (!folder.isRoot() && folder.cdUp())
        path.prepend(folder);
    return path;
}

QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const QDir& folder, const QIcon& icon)
{
    // dirName() is empty for a root, so its path is shown instead.
    auto* item = new QTreeWidgetItem(parent, {folder.isRoot() ? folder.path() : folder.dirName()});
    item->setIcon(0, icon);
    item->setData(0, kPathRole, folder.absolutePath());
    return item;
}

} // namespace

frmSelectFolder::frmSelectFolder(const QString& start, QWidget* parent)
    : QDialog(parent)
    , drvDrive(Named<QComboBox>("drvDrive"))
    , dirDirectory(Named<QTreeWidget>("dirDirectory"))
{
    setObjectName("frmSelectFolder");
    setWindowTitle("Select Images Folder");
    resize(kStartSize);

    for (const QString& root : Drives())
        drvDrive->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root);
    drvDrive->setAccessibleName("Drive");
    dirDirectory->setAccessibleName("Folders");
    dirDirectory->setHeaderHidden(true);
    dirDirectory->setItemsExpandable(false);
    dirDirectory->setRootIsDecorated(false);
    dirDirectory->setIndentation(kIndentation);

    auto* cmdOKButton = Named<QPushButton>("cmdOKButton", "OK");
    auto* cmdCancelButton = Named<QPushButton>("cmdCancelButton", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOKButton);
    buttons->addWidget(cmdCancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drvDrive);
    layout->addWidget(dirDirectory);
    layout->addLayout(buttons);

    // textActivated reports only the user's choice, so the setCurrentText() in Open() does not
    // start another Open().
    connect(drvDrive, &QComboBox::textActivated, this, &frmSelectFolder::Open);
    // Queued: opening a folder deletes the item that the list is still handling.
    connect(
        dirDirectory, &QTreeWidget::doubleClicked, this, [this] { Open(Folder()); }, Qt::QueuedConnection);
    connect(cmdOKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelButton, &QPushButton::clicked, this, &QDialog::reject);

    const QFileInfo wanted(ResolvePath(start));
    Open(wanted.isDir() ? wanted.absoluteFilePath() : QDir::currentPath());
    dirDirectory->setFocus();
}

QString frmSelectFolder::Folder() const
{
    return dirDirectory->currentIndex().data(kPathRole).toString();
}

void frmSelectFolder::Open(const QString& folder)
{
    const QDir open(QDir::cleanPath(folder));
    dirDirectory->clear();
    QTreeWidgetItem* item = dirDirectory->invisibleRootItem();
    // Each step becomes the child of the one before, so item ends as the open folder itself, and
    // the loop below hangs its subfolders under it.
    for (const QDir& step : PathDownTo(open))
        item = AddFolder(item, step, style()->standardIcon(QStyle::SP_DirOpenIcon));

    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const QString& name : open.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        AddFolder(item, open.filePath(name), closed);

    dirDirectory->expandAll();
    // Makes the opened folder the answer of Folder() until the user picks another item.
    dirDirectory->setCurrentItem(item);
    drvDrive->setCurrentText(QStorageInfo(open).rootPath());
}

} // namespace game
