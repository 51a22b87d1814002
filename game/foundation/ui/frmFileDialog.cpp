#include "game/foundation/ui/frmFileDialog.h"

#include "platform/Paths.h"

#include <QFileDialog>

namespace game {
namespace {

QString Show(QWidget* parent, const FileChoice& choice, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, choice.Title, choice.Folder, choice.Filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.Extension);

    const QFileInfo preset(ResolvePath(choice.Preset));
    if (!choice.Preset.isEmpty() && preset.dir().exists()) {
        dialog.setDirectory(preset.dir());
        dialog.selectFile(preset.fileName());
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString frmFileDialog::ShowOpen(QWidget* parent, const FileChoice& choice)
{
    return Show(parent, choice, QFileDialog::AcceptOpen);
}

QString frmFileDialog::ShowSave(QWidget* parent, const FileChoice& choice)
{
    return Show(parent, choice, QFileDialog::AcceptSave);
}

} // namespace game
