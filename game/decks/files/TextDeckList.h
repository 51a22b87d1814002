#pragma once

#include <QList>
#include <QStringList>

namespace game {

/// A plain-text deck list: lines of a count and a card name, with "SB:" before those of the sideboard.
struct TextDeckList {
    struct Entry {
        int Copies = 0;
        QString Name;
        bool Sideboard = false;

        bool operator==(const Entry&) const = default;
    };

    QString Title; // Empty without a "//NAME:" line.
    QList<Entry> Entries;
    QStringList BadLines; // No count, too high a count, or no name.
};

TextDeckList ReadTextDeckList(const QByteArray& bytes);

} // namespace game
