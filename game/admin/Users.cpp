/*
 * Lists who is connected to the server and removes people by name. Listing writes a line for each
 * occupied seat to the reply, players before spectators. Kicking goes over the seats in the same
 * order, acts through the session and announces each removal except that of the server's own user.
 */
#include "game/admin/Users.h"

#include "game/admin/AdminReply.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/Session.h"

namespace game {
namespace {

constexpr int kTextPlayers = 9081;
constexpr int kTextSpectators = 9082;
constexpr int kTextKicked = 9127;

// Sends either a numbered language text or a ready English history record, as the feature flag
// decides.
void AnnounceKick(Startup& startup, Session& session, const QString& name)
{
    if (startup.FeatureFlags[Feature::kLanguageMessages])
        SendLangMessage(startup, session, kTextKicked, {name});
    else
        session.Execute(AdminHistoryRecord("Kicked \t#" + name));
}

} // namespace

void ListUsers(const Startup& startup, const AdminReply& reply)
{
    reply.Say(kTextPlayers, {}, "Players:");
    for (const clsPlayer* player : startup.Players.Occupied())
        reply.Line(player->Name + (player->tcpClient == kLostSocket ? "(Disc.) " : " ") + "\t#" + player->IpAddress);
    reply.Say(kTextSpectators, {}, "Spectators:");
    for (const clsSpectator* spectator : startup.Spectators.Occupied())
        reply.Line(spectator->Name + "\t# " + spectator->IpAddress);
}

void KickUser(Startup& startup, Session& session, const QString& name)
{
    // A null seat never matches. A name is compared with case, the word for everybody without.
    const auto isNamed = [&name](const Participant* participant) {
        return participant && (participant->Name == name || name.toUpper() == u"ALL");
    };

    for (int seat = 0; seat < kPlayerSeats; ++seat) {
        if (!isNamed(startup.Players[seat]))
            continue;
        const bool own = seat == startup.LocalPlayerIndex;
        if (own)
            session.BecomeSpectator();
        // For the own seat this acts only when no spectator's seat was free.
        session.KickPlayer(seat);
        if (!own)
            AnnounceKick(startup, session, name);
    }
    for (int seat = 0; seat < kSpectatorSeats; ++seat) {
        // The index is read after the first loop, so a spectator's seat that the own user has just
        // moved to is spared.
        if (isNamed(startup.Spectators[seat]) && seat != startup.LocalSpectatorIndex) {
            session.KickSpectator(seat);
            AnnounceKick(startup, session, name);
        }
    }
}

} // namespace game
