#pragma once

#include "game/admin/FeatureS.h"
#include "game/admin/ServerCommands.h"
#include "game/net/Session.h"
#include "game/table/DeckLoader.h"
#include "game/table/Table.h"

namespace game {

/// One running copy without its windows: the table, the session and the administration, wired together.
class Game {
public:
    explicit Game(game::Startup& startup);

    /// Seats the local user and, when the options ask for it, starts serving; that clears StartAtLoad.
    /// Set the table's MyPlayAreaWidth and MyPlayAreaHeight first.
    void Start();
    /// Frees the port and removes the server-info files.
    void ShutDown();

    game::Startup& Startup;
    game::Table Table;
    FeatureS Features;
    game::Session Session;
    DeckLoader Decks;
    ServerCommands Commands;
};

} // namespace game
