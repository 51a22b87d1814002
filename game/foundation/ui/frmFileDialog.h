#pragma once

#include <QString>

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

/// The game's file pickers. Both wait for the user, and yield an empty path when cancelled.
namespace frmFileDialog {
/// Only a file that exists.
QString ShowOpen(QWidget* parent, const FileChoice& choice);
/// Asks before it yields a file that exists.
QString ShowSave(QWidget* parent, const FileChoice& choice);
} // namespace frmFileDialog

} // namespace game
