#include "game/foundation/ErrorReporter.h"

#include "game/foundation/GameLog.h"

namespace game {

ErrorReporter::ErrorReporter(GameLog& log)
    : m_log(log)
{
}

void ErrorReporter::ReportError(const QString& text, const QString& cause)
{
    const QString report = cause.isEmpty() ? text : text + "\n\nError: " + cause;
    m_log.WriteLog(report);
    emit Reported(report);
}

} // namespace game
