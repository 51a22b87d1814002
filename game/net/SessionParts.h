/*
 * Builds the collaborators of a session and ties them together by references. Members are
 * constructed in the order of their declaration and destroyed in reverse, so moving one above
 * something that it is given would hand it an object that does not exist yet.
 */
#pragma once

#include "game/net/Network.h"
#include "game/net/ServerPresence.h"
#include "game/net/SessionContext.h"
#include "game/net/cards/CardDataExchange.h"
#include "game/net/cards/CardNumbers.h"
#include "game/net/cards/PictureExchange.h"
#include "game/net/questions/ControlRequests.h"
#include "game/net/questions/SealedRequests.h"
#include "game/net/seats/Avatars.h"
#include "game/net/seats/Seating.h"
#include "game/net/seats/Usher.h"
#include "game/net/state/SavedGames.h"
#include "game/net/state/StateTransfer.h"

namespace game {

/// The collaborators of one session. Each uses only those above it.
struct SessionParts {
    SessionParts(Startup& startup, Table& table, SessionLink& link, VersionRules& versions)
        : Net(startup)
        , Context{startup, table, Net, link, versions}
    {
    }

    Network Net;
    // Refers to Net, and is itself handed to nearly all that follows, so it stays between them.
    const SessionContext Context;
    // The namespace is written out because the member has the same name as its type.
    game::Seating Seating{Context};
    game::Avatars Avatars{Context};
    StateTransfer Transfer{Context, Seating, Avatars};
    game::Usher Usher{Context, Seating, Transfer};
    SavedGames Saves{Context, Seating, Transfer};
    CardNumbers Numbers{Context};
    CardDataExchange CardData{Context};
    PictureExchange Pictures{Context};
    SealedRequests Sealed{Context};
    ControlRequests Control{Context, Seating};
    ServerPresence Presence{Context.Startup, Net.tcpServer};
};

} // namespace game
