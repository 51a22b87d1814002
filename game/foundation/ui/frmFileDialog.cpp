/*
 * Shows the system of pickers through one function, Show, which sets up a dialog from a FileChoice
 * and returns the chosen paths. The file mode decides whether it opens or saves, and whether
 * several files may be chosen.
 */
#include "game/foundation/ui/frmFileDialog.h"

#include "common/ui/FileDialog.h"
#include "platform/Paths.h"

#include <QFileDialog>

namespace game {
namespace {

QStringList Show(QWidget* parent, const FileChoice& choice, QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, choice.Title, choice.Folder, choice.Filter);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setDefaultSuffix(choice.Extension);

    const QFileInfo preset(ResolvePath(choice.Preset));
    // With no preset, or one in a missing folder, the dialog stays in `choice.Folder` with no name
    // filled in.
    if (!choice.Preset.isEmpty() && preset.dir().exists()) {
        dialog.setDirectory(preset.dir());
        dialog.selectFile(preset.fileName());
    }
    return ChooseFiles(dialog);
}

} // namespace

QString frmFileDialog::ShowOpen(QWidget* parent, const FileChoice& choice)
{
    // An empty list, as after a cancel, gives an empty string.
    return Show(parent, choice, QFileDialog::ExistingFile).value(0);
}

QStringList frmFileDialog::ShowOpenSeveral(QWidget* parent, const FileChoice& choice)
{
    return Show(parent, choice, QFileDialog::ExistingFiles);
}

QString frmFileDialog::ShowSave(QWidget* parent, const FileChoice& choice)
{
    return Show(parent, choice, QFileDialog::AnyFile).value(0);
}

} // namespace game
