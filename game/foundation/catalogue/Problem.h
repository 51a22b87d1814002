#pragma once

#include <QStringList>

namespace game {

class Startup;

// A failure as code without a language table tells it: the text to show, its arguments and the cause.
struct Problem {
    int TextId = 0;
    QStringList Arguments = {};
    QString Cause = {};

    bool operator==(const Problem&) const = default;
};

// Through the common error report.
void ReportProblem(Startup& startup, const Problem& problem);

} // namespace game
