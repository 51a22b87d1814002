#include "common/Product.h"
#include "common/ui/Application.h"
#include "game/Game.h"
#include "game/admin/ui/LoadFeatureTables.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Boot.h"
#include "game/table/ui/frmMain.h"
#include "platform/Shell.h"
#include "platform/TerminationSignals.h"

#include <cstdlib>

int main(int, char** argv)
{
    HoldJobForCopies();
    const Application application(argv, kGameProgram);
    game::Startup startup(ProgramFolder::OfThisProgram());
    const std::optional<game::CommandLine> line = game::Boot(startup, application.Arguments());
    if (!line)
        return EXIT_FAILURE;

    game::Game game(startup);
    if (!game::LoadFeatureTables(startup, game.Features))
        return EXIT_FAILURE;

    // Until the table opens the log and serves, a signal ends the program at once with nothing to take back. From
    // here one waits until the table has started, and none cuts the end short, nor the log written out last of all.
    TerminationSignals ending;
    game::frmMain window(game);
    // The program ends with the table, and only with it: while that is in the tray, any dialog is the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &game::frmMain::Closed, [] { QApplication::exit(EXIT_SUCCESS); });
    // Ended by the system, a server still says goodbye, logs its end and takes back its server-info files.
    QObject::connect(&ending, &TerminationSignals::Received, &window, &QWidget::close);
    window.Start();
    ending.Listen();
    for (const game::ConnectRequest& server : line->Servers)
        game.Session.Connect(server.Host, server.Port, server.Password, line->Spectate);
    return QApplication::exec();
}
