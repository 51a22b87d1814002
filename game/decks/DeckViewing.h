#pragma once

namespace game {

class SessionLink;
class Startup;

/// The other players are told while the local user is busy with decks.
void AnnounceViewingDecks(const Startup& startup, SessionLink& link);
void AnnounceStoppedViewingDecks(const Startup& startup, SessionLink& link);

} // namespace game
