/*
 * Writes texts to the program's log file and signals some of them on. The options are held by
 * reference and read at each call, so a changed setting counts at once.
 */
#include "game/foundation/GameLog.h"

#include "common/Product.h"
#include "game/foundation/GameOptions.h"
#include "platform/Paths.h"

namespace game {

GameLog::GameLog(const GameOptions& options, const ProgramFolder& folder)
    : m_options(options)
    , m_file(folder.Path() + '/' + kGameProgram, ": ")
{
}

void GameLog::OpenLogFile()
{
    m_file.Open(m_options.UseAdvancedLog);
}

void GameLog::WriteLog(const QString& text, bool shown)
{
    if (!m_file.IsOpen() || !m_options.OptionsWriteLog)
        return;

    m_file.Write(text, m_options.UseAdvancedLog);
    // A text that was not logged is not echoed either.
    if (!shown && m_options.MessageLevel == kHighestMessageLevel)
        emit Echoed(text);
}

} // namespace game
