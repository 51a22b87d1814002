/*
 * Sets up the environment of the whole process and only then creates the application, so that Qt
 * and the programs started later find the same private folder and screenless platform.
 */
#include "tests/support/TestApplication.h"

namespace {

// The screenless platform complains about every window feature that it lacks.
void DropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

TestApplication::TestApplication(char** argv)
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, m_home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qInstallMessageHandler(DropPlatformChatter);
    // Comes last, since Qt picks its platform while the application is constructed.
    m_application = std::make_unique<Application>(argv, "Tavrune");
}
