/*
 * Wires the table, session, decks and commands around one shared Startup; each member is handed
 * references to those built before it, so their declaration order matters.
 */
#include "game/Game.h"

#include "game/foundation/Startup.h"

namespace game {

Game::Game(game::Startup& startup)
    : Startup(startup)
    , Table(startup)
    , Features(startup)
    , Session(startup, Table, Features)
    , Decks(startup, Session)
    , Commands(startup, Session, Features)
{
    Features.AnnounceThrough(Session);
    QObject::connect(&Session, &game::Session::DeckLoadDue, &Decks, [this](int seat) { Decks.PlayerLoadDeck(seat); });
}

void Game::Start()
{
    Commands.LoadBanList();
    Session.Start();

    GameOptions& options = Startup.Options;
    // The exchange clears the flag as it is read, so a second Start does not serve again.
    if (!std::exchange(options.StartAtLoad, false))
        return;
    options.LocalIP.clear();
    if (!Startup.StartPort.isEmpty())
        options.LocalPort = Startup.StartPort;
    Session.Serve();
    if (options.StartAsSpec)
        Session.BecomeSpectator();
}

void Game::ShutDown()
{
    Session.ShutDown();
}

} // namespace game
