#pragma once

#include <QString>

class QFontMetrics;
class QLabel;

/// Between the letters of a word that is wider than `width`, so that even a name of hundreds of letters wraps.
QString BreakableWords(const QString& text, const QFontMetrics& metrics, int width);
/// What a break that BreakableWords made leaves in the text.
inline constexpr QChar kWordBreak = u'\u200B';

/// Word-wraps a plain-text label at this width, words wider than it too, and, when its text would make its window
/// taller than the screen allows, puts it into a scroll area at its place in the layout, so that the buttons below it
/// stay in reach.
void ScrollIfTooTall(QLabel& label, int width);
