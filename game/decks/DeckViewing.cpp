/*
 * Tells the other players when the local user starts or stops viewing decks, each time with a
 * language table id, the player's name and an English text.
 */
#include "game/decks/DeckViewing.h"

#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"

namespace game {
namespace {

constexpr int kStoppedViewing = 9098;
constexpr int kViewingHisDecks = 9113;
constexpr int kViewingHerDecks = 9114;

} // namespace

void AnnounceViewingDecks(const Startup& startup, SessionLink& link)
{
    const QString name = startup.GetLocalName();
    // Only the name is passed along, so each pronoun needs its own id.
    SendLangMessage(startup, link, startup.Options.Male ? kViewingHisDecks : kViewingHerDecks, {name},
                    "*" + name + " is viewing " + startup.GetOwnPronoun() + " decks...");
}

void AnnounceStoppedViewingDecks(const Startup& startup, SessionLink& link)
{
    const QString name = startup.GetLocalName();
    SendLangMessage(startup, link, kStoppedViewing, {name}, "*" + name + " stopped viewing decks");
}

} // namespace game
