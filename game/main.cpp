#include "common/Product.h"
#include "common/ui/Application.h"
#include "common/ui/Prompts.h"
#include "game/Game.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Boot.h"
#include "game/table/ui/frmMain.h"

#include <cstdlib>

namespace {

constexpr int kNoVersionsText = 8033;
constexpr int kNoFeaturesText = 8034;
constexpr int kEmptyTableTitle = 8035;

// False when the program cannot run; the user has been told why.
bool InitFeatures(game::Game& game)
{
    const auto tell = [&startup = game.Startup](int textId) {
        ShowMessage(nullptr,
                    {startup.GetLangText(textId), startup.GetLangText(kEmptyTableTitle), QMessageBox::Critical});
    };

    const game::FeatureS::EmptyTables empty = game.Features.InitFeatures();
    if (empty.Features)
        tell(kNoFeaturesText);
    if (empty.Versions)
        tell(kNoVersionsText);
    return !empty.Versions;
}

} // namespace

int main(int, char** argv)
{
    const Application application(argv, kGameProgram);
    game::Startup startup(ProgramFolder::OfThisProgram());
    const std::optional<game::CommandLine> line = game::Boot(startup, application.Arguments());
    if (!line)
        return EXIT_FAILURE;

    game::Game game(startup);
    if (!InitFeatures(game))
        return EXIT_FAILURE;

    game::frmMain window(game);
    // The program ends with the table, and only with it: while that is in the tray, any dialog is the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &game::frmMain::Closed, [] { QApplication::exit(EXIT_SUCCESS); });
    window.Start();
    for (const game::ConnectRequest& server : line->Servers)
        game.Session.Connect(server.Host, server.Port, server.Password, line->Spectate);
    return QApplication::exec();
}
