/*
 * Takes the program from its arguments to the point where the table can open. Boot loads the
 * language before it looks up any text for a message, then reads the command line and lets Prepare
 * run the start-up sequence; a step that fails ends it with nothing. Errors reported during that
 * sequence go to Warn, later ones to ReportBoxes.
 */
#include "game/foundation/ui/Boot.h"

#include "common/ui/LoadLanguage.h"
#include "common/ui/Prompts.h"
#include "game/foundation/Startup.h"
#include "game/foundation/startup/StartupSequence.h"
#include "game/foundation/ui/ReportBoxes.h"
#include "game/foundation/ui/frmFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

namespace game {
namespace {

constexpr int kTextUnknownSwitch = 8071;
constexpr int kTextWhereIsCatalogue = 11010;

// A server without a screen has nobody to press OK.
bool IsHeadless()
{
    return QGuiApplication::platformName() == "offscreen";
}

void Warn(const QString& text)
{
    TellAndWait({text, {}, QMessageBox::Warning});
}

QString ChooseCatalogue(const Startup& startup)
{
    // An empty answer is how a declined choice is told, so no dialog waits for a user who is not
    // there.
    if (IsHeadless())
        return {};
    return frmFileDialog::ShowOpen(nullptr, {startup.GetLangText(kTextWhereIsCatalogue),
                                             "mystral.mdb (mystral.mdb empty.mdb)", "mdb", startup.Folder.File("db")});
}

bool Prepare(Startup& startup, const CommandLine& line)
{
    // Its end breaks the connection to Warn; otherwise a later error would be shown by both Warn
    // and ReportBoxes.
    const QObject untilReturn;
    QObject::connect(&startup.Errors, &ErrorReporter::Reported, &untilReturn, &Warn);
    return RunStartupSequence(startup, line,
                              {QGuiApplication::primaryScreen()->size(), CatalogueInstallFolder(startup.Folder),
                               [&] { return ChooseCatalogue(startup); }, IsHeadless()});
}

} // namespace

void TellAndWait(const Message& message)
{
    // There is no log yet, so a terminal gets the text too.
    qWarning().noquote() << message.Text;
    if (!IsHeadless())
        ShowMessage(nullptr, message);
}

std::optional<CommandLine> Boot(Startup& startup, const QStringList& arguments)
{
    QApplication::setWindowIcon(QIcon(startup.Folder.File("Images/Tavrune.png")));
    // The chat program reads the version from here.
    startup.Settings.SetText("Version", Startup::GetVersionString());
    if (!LoadLanguage(startup.Language, startup.Folder, startup.Settings))
        return std::nullopt;
    // From here on a relative path starts at the program's folder, not where the program was
    // launched.
    QDir::setCurrent(startup.Folder.Path());

    const std::optional<CommandLine> line = CommandLine::Read(arguments, startup.Options);
    if (!line) {
        Warn(startup.GetLangText(kTextUnknownSwitch));
        return std::nullopt;
    }
    if (!Prepare(startup, *line))
        return std::nullopt;
    startup.Settings.Sync();

    new ReportBoxes(startup.Errors);
    return line;
}

} // namespace game
