#pragma once

#include "platform/Result.h"

namespace game {

class Network;
class SessionLink;
class Startup;
class Table;
class VersionRules;

/// What the collaborators of a session work with.
struct SessionContext {
    game::Startup& Startup;
    game::Table& Table;
    Network& Net;
    SessionLink& Link;
    VersionRules& Versions;
};

// Why a record was refused.
inline const Failure kNotAllowed{"not allowed from its sender"};
inline const Failure kNotAsked{"nobody asked for it"};
inline const Failure kBadRecord{"malformed"};
inline const Failure kBadSeat{"no such seat"};

} // namespace game
