#pragma once

#include <QStringList>

namespace game {

// A failure as code without a language table tells it: the text to show, its arguments and the cause.
struct Problem {
    int TextId = 0;
    QStringList Arguments = {};
    QString Cause = {};

    bool operator==(const Problem&) const = default;
};

} // namespace game
