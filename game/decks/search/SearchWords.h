#pragma once

#include <QList>
#include <QString>

namespace game {

/// One word of the search text.
struct SearchWord {
    enum class Mark {
        None, // in one of the checked fields
        All,  // "+": in every checked field
        Not,  // "-": in none of them
        Or,   // "/": as no mark, but instead of the words before it
    };

    QString Term;
    Mark Marked = Mark::None;
};

/// Splits at every blank. Marks on their own belong to the next word, or to nothing at the end.
QList<SearchWord> ParseSearchWords(const QString& text);

} // namespace game
