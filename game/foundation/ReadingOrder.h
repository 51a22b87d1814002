#pragma once

#include <QString>

namespace game {

// Titles in the order in which a person reads them: accented letters and ligatures go with their base letters
// ("Æther" among the A's) and case counts for nothing.

/// Appends a text that compares code by code as `text` is read.
void AppendReadingKey(QString& key, QStringView text);
QString ReadingKey(QStringView text);

/// -1, 0 or 1. Texts that read alike are told apart as case-insensitive comparison tells them.
int CompareAsRead(QStringView a, QStringView b);

} // namespace game
