#pragma once

#include "game/foundation/GridModel.h"

#include <QDate>

#include <optional>

namespace game {

class Database;
class Startup;

/// Each set of the cards with its count: "Ash 12 Oak 3".
QString ProposedSpoilerName(const GridRows& cards);

/// Where a spoiler of that name goes: a folder of its own in the program folder.
struct SpoilerTarget {
    SpoilerTarget(const Startup& startup, const QString& name);

    QString Name;
    QString Folder;
    QString FileName;

    QString FilePath() const { return Folder + '/' + FileName; }
};

QStringList SpoilerLines(const QString& name, QDate released, const GridRows& cards, Database& db);

struct CopiedPictures {
    int Small = 0;
    int Large = 0;
};

/// Reports each failure. Nothing when the text could not be written.
std::optional<CopiedPictures> ExportSpoiler(Startup& startup, const SpoilerTarget& target, const GridRows& cards,
                                            bool withPictures);

} // namespace game
