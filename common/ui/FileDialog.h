#pragma once

#include <QStringList>

class QFileDialog;

/// Waits for the user's choice in a file dialog that opens wide enough to show the size, type and date of its
/// files whole. Nothing when cancelled.
QStringList ChooseFiles(QFileDialog& dialog);
