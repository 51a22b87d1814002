#include "game/foundation/GameLog.h"

#include "common/Product.h"
#include "game/foundation/GameOptions.h"
#include "platform/Paths.h"

namespace game {
namespace {

// Set for the copies that a running copy starts, which share its folder and so its log.
constexpr char kSharedLogVariable[] = "TAVRUNE_SHARED_LOG";

} // namespace

GameLog::GameLog(const GameOptions& options, const ProgramFolder& folder)
    : m_options(options)
    , m_file(folder.Path() + '/' + kGameProgram, ": ")
{
}

void GameLog::OpenLogFile()
{
    m_file.Open(m_options.UseAdvancedLog, qEnvironmentVariableIsSet(kSharedLogVariable));
}

QProcessEnvironment GameLog::SharingEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kSharedLogVariable, "1");
    return environment;
}

void GameLog::WriteLog(const QString& text, bool shown)
{
    if (!m_file.IsOpen() || !m_options.OptionsWriteLog)
        return;

    m_file.Write(text, m_options.UseAdvancedLog);
    if (!shown && m_options.MessageLevel == kHighestMessageLevel)
        emit Echoed(text);
}

} // namespace game
