#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QTreeWidget;

namespace game {

/// The folder picker: the path down to the open folder, then that folder's own folders. A double click opens one.
class frmSelectFolder : public QDialog {
    Q_OBJECT

public:
    /// Opens the current folder when `start` is none.
    frmSelectFolder(const QString& start, QWidget* parent);

    /// The highlighted folder.
    QString Folder() const;

private:
    void Open(const QString& folder);

    QComboBox* drvDrive;
    QTreeWidget* dirDirectory;
};

} // namespace game
