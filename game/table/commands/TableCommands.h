/*
 * Bundles the six command groups of a table in one object, built from a single startup, table and
 * link, so that the groups act on the same game.
 */
#pragma once

#include "game/table/commands/CardCommands.h"
#include "game/table/commands/DeckSaver.h"
#include "game/table/commands/PileCommands.h"
#include "game/table/commands/PlayerCommands.h"
#include "game/table/commands/TokenCommands.h"
#include "game/table/commands/TurnCommands.h"

namespace game {

/// All that the menus, buttons and keys can ask of the table.
struct TableCommands {
    // Members are built in the order of their declarations below, whatever the order of this list,
    // so keep the two alike.
    TableCommands(Startup& startup, Table& table, SessionLink& link)
        : Cards(startup, table, link)
        , Tokens(startup, table, link)
        , Piles(startup, table, link)
        , Turns(startup, table, link)
        , Players(startup, table, link)
        , Decks(startup, table, link)
    {
    }

    CardCommands Cards;
    TokenCommands Tokens;
    PileCommands Piles;
    TurnCommands Turns;
    PlayerCommands Players;
    DeckSaver Decks;
};

} // namespace game
