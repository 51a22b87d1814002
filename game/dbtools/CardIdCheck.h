#pragma once

#include "game/foundation/CardIdLists.h"
#include "platform/Result.h"

#include <QStringList>

namespace game {

class Database;

/// The sets and cards that a catalogue, or the program's own lists, hold under their ids.
struct CardIds {
    QMap<int, QString> Sets;
    QMap<int, ListedCard> Cards;
};

Expected<CardIds> LoadCatalogueIds(Database& database);

/// The cards of one set that differ in one way. A row is the id, the title and, where the lists disagree, their value.
struct CardGroup {
    int CardSetID = 0;
    QString SetName;
    QList<QStringList> Rows;
};

struct IdDifferences {
    QList<CardGroup> Extra;
    QList<CardGroup> Missing;
    QList<CardGroup> InvalidTitle;
    QList<CardGroup> InvalidSet;
};

/// The lists are the reference. Sets are compared by name, and a wrong title hides a wrong set.
IdDifferences CompareIds(const CardIds& catalogue, const CardIds& lists);

/// Lines in the layout of db/DbSets.txt and db/DbCards.txt.
QString SetListLine(int setId, const QString& name);
QString CardListLine(int cardId, const ListedCard& card);

} // namespace game
