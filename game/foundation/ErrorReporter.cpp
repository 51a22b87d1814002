/*
 * Composes an error report, writes it to the log and then signals it, so that log and listeners
 * get the same text.
 */
#include "game/foundation/ErrorReporter.h"

#include "game/foundation/GameLog.h"

namespace game {

ErrorReporter::ErrorReporter(GameLog& log)
    : m_log(log)
{
}

void ErrorReporter::ReportError(const QString& text, const QString& cause)
{
    const QString report = Compose(text, cause);
    m_log.WriteLog(report);
    emit Reported(report);
}

QString ErrorReporter::Compose(const QString& text, const QString& cause)
{
    return cause.isEmpty() ? text : text + "\n\nError: " + cause;
}

} // namespace game
