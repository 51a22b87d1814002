#pragma once

#include <QString>

/// What is printed on a card.
struct Card {
    QString Title;
    QString Version;
    QString Set;
    QChar Color;
    QString Cost;
    QString Type;
    QString Class;
    QString Rules;
    QString Flavor;
    QString Figures;
    QString Rarity;
    QString Artist;
};
