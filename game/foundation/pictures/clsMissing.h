#pragma once

#include <QStringList>

namespace game {

/// A card whose picture is wanted, and the sources that have been tried for it.
struct clsMissing {
    enum class Web { Untried, Fetching, Tried };

    int CardID = 0;
    Web WebSources = Web::Untried;
    QStringList TriedPlayers;
    /// The cut or unreadable file that the picture is to replace; empty for a missing one.
    QString Replaces;
};

} // namespace game
