#pragma once

#include <QStringList>

class QWidget;

namespace game {

/// What a file picker offers.
struct FileChoice {
    QString Title;
    /// "Sound File (*.wav)"
    QString Filter;
    /// Added to a name typed without one; no dot.
    QString Extension;
    /// Where the picker starts, unless `Preset` lies in a folder that exists.
    QString Folder;
    QString Preset = {};
};

/// The game's file pickers. They wait for the user, and yield nothing when cancelled.
namespace frmFileDialog {
/// Only files that exist.
QString ShowOpen(QWidget* parent, const FileChoice& choice);
QStringList ShowOpenSeveral(QWidget* parent, const FileChoice& choice);
/// Asks before it yields a file that exists.
QString ShowSave(QWidget* parent, const FileChoice& choice);
} // namespace frmFileDialog

} // namespace game
