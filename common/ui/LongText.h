#pragma once

#include <QString>

class QFont;
class QLabel;

/// Between the letters of a word that is wider than `width`, so that even a name of hundreds of letters wraps.
QString BreakableWords(const QString& text, const QFont& font, int width);
/// What a break that BreakableWords made leaves in the text: a soft hyphen, drawn only where the line breaks, when the
/// font holds the word's letters, so that laying it out does not search the fallback fonts. Letters that come from a
/// fallback font, as Hebrew and Arabic do, get a zero-width space, which that font holds too: the word stays one run,
/// so Arabic stays joined, and it may break after a Hebrew letter, where a soft hyphen is no break.
inline constexpr QChar kWordBreak = u'\u00AD';
inline constexpr QChar kForeignWordBreak = u'\u200B';
/// The text without the breaks that BreakableWords made.
QString WithoutBreaks(QString text);

/// Word-wraps a plain-text label at this width, words wider than it too, and, when its text would make its window
/// taller than the screen allows, puts it into a scroll area at its place in the layout, so that the buttons below it
/// stay in reach.
void ScrollIfTooTall(QLabel& label, int width);
