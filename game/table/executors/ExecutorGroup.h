#pragma once

#include "game/table/Table.h"
#include "game/table/executors/Effects.h"
#include "game/table/executors/Failures.h"

namespace game {

/// The base of the executors of one topic. An executor checks the whole record first and only then changes anything.
class ExecutorGroup {
public:
    ExecutorGroup(Startup& startup, Table& table, Effects& effects)
        : m_startup(startup)
        , m_table(table)
        , m_effects(effects)
    {
    }

protected:
    /// Null when the value is no number or names nothing.
    clsPlayer* PlayerAt(const Record& record, const char* key) const
    {
        return m_table.Player(record.StrictNumber(key).value_or(-1));
    }
    CardPtr CardInPlayAt(const Record& record, const char* key) const
    {
        return m_table.CardInPlay(record.StrictNumber(key).value_or(0));
    }

    static std::optional<int> NumberIn(const Record& record, const char* key, int lowest, int highest)
    {
        const std::optional<int> number = record.StrictNumber(key);
        return number && *number >= lowest && *number <= highest ? number : std::nullopt;
    }
    static std::optional<QPoint> PositionIn(const Record& record)
    {
        const std::optional<int> x = record.StrictNumber("X");
        const std::optional<int> y = record.StrictNumber("Y");
        return x && y ? std::optional(QPoint(*x, *y)) : std::nullopt;
    }

    Startup& m_startup;
    Table& m_table;
    Effects& m_effects;
};

} // namespace game
