#pragma once

#include <QIcon>

class ProgramFolder;
class QWidget;

// What the windows of the chat program have in common.

namespace chat {

struct modGlobals;

/// Replaces a window's text ids, and gives the captions that held one the theme's button font.
void TranslateForm(QWidget& form, const modGlobals& globals);

/// Positions are kept by the window's caption.
void SaveFormPosition(const QWidget& window, modGlobals& globals);
void RestoreFormPosition(QWidget& window, modGlobals& globals);

/// Shows a window, restored and in front.
void BringUp(QWidget& window);

/// Shows `text`, and below it why the step failed.
void ReportError(QWidget* parent, const QString& text, const QString& reason = {});
/// Where a password is saved, once in a run: while its key cannot be kept, the next key change loses it.
void ReportUnkeptKeys(QWidget* parent, const modGlobals& globals);

QIcon NormalIcon(const ProgramFolder& folder);
/// Alternates with the normal icon while a window wants attention.
QIcon BlinkIcon(const ProgramFolder& folder);

} // namespace chat
