#pragma once

#include "game/decks/search/SearchCriteria.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace game {

/// A statement that gives card rows, and the values for its "?" marks.
struct CardQuery {
    QString Sql;
    QVariantList Values;
};

/// Nothing when the criteria ask for nothing.
std::optional<CardQuery> BuildCardQuery(const SearchCriteria& criteria);
CardQuery AllCardsQuery();

} // namespace game
