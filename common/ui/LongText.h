#pragma once

#include <QString>

class QFontMetrics;
class QLabel;

/// Between the letters of a word that is wider than `width`, so that even a name of hundreds of letters wraps.
QString BreakableWords(const QString& text, const QFontMetrics& metrics, int width);
/// What a break that BreakableWords made leaves in the text: a soft hyphen, drawn only where the line breaks. The
/// fonts we use have it, where a zero-width space would send the layout through the fallback fonts.
inline constexpr QChar kWordBreak = u'\u00AD';

/// Word-wraps a plain-text label at this width, words wider than it too, and, when its text would make its window
/// taller than the screen allows, puts it into a scroll area at its place in the layout, so that the buttons below it
/// stay in reach.
void ScrollIfTooTall(QLabel& label, int width);
