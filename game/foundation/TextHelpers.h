#pragma once

#include <QString>

namespace game {

QString TrimBlanks(const QString& text);
/// Blanks first, then line breaks, at both ends; blanks that a line break hid stay.
QString TrimLineBreaks(const QString& text);
QString TrimTrailingWhitespace(const QString& text);
QString LfToCrLf(const QString& text);

/// Takes the first word off `text`. A word in double or single quotes may hold blanks, and its quote doubled.
QString NextToken(QString& text);

/// -1, 0 or 1. Parts compare as numbers, and 1.2 is less than 1.2.0.
int CompareVersions(const QString& a, const QString& b);

/// "Black" for "B" and so on; an unknown code comes back as it is.
QString GetColorName(const QString& code);

QString Possessive(const QString& name);
QString Pronoun(bool male);

} // namespace game
