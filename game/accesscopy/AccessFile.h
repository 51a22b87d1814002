#pragma once

#include "platform/Result.h"

#include <QList>
#include <QVariant>

#include <functional>

namespace game {

struct AccessColumn {
    QString Name;
    bool IsText = false;
};

struct AccessTable {
    QString Name;
    QList<AccessColumn> Columns;
    QList<QVariantList> Rows;
};

/// Hands over the user's tables one by one, until `take` fails. May crash or never return on a damaged file.
Result ReadAccessFile(const QString& path, const std::function<Result(const AccessTable&)>& take);

} // namespace game
