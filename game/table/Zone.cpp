/*
 * One table ties each zone to its keywords and, for the six piles, to the clsPlayer member that
 * holds the cards. Sending and pile lookup use a zone's first row, while parsing searches all rows
 * and so accepts the aliases too.
 */
#include "game/table/Zone.h"

#include "game/foundation/clsPlayer.h"

#include <algorithm>

namespace game {
namespace {

struct ZoneName {
    Zone Place;
    const char* Keyword;
    clsDeck clsPlayer::*Pile = nullptr;
};

// The first row of a zone has the keyword that we send.
constexpr ZoneName kZoneNames[] = {
    {Zone::Library, "LIBRARY", &clsPlayer::Library},
    {Zone::Hand, "HAND", &clsPlayer::Hand},
    {Zone::Graveyard, "GRAVEYARD", &clsPlayer::Graveyard},
    {Zone::Removed, "REMOVED", &clsPlayer::Removed},
    {Zone::TempStack, "TEMPSTACK", &clsPlayer::TempStack},
    {Zone::Sideboard, "SIDEBOARD", &clsPlayer::Sideboard},
    {Zone::Play, "PLAY"},
    {Zone::Void, "VOID"},
    {Zone::Graveyard, "GRAVE"},
    {Zone::Removed, "REM."},
    {Zone::TempStack, "TEMP STACK"},
    {Zone::TempStack, "TEMP"},
    {Zone::Sideboard, "SB"},
};

const ZoneName& NameOf(Zone zone)
{
    // The result is dereferenced unchecked, so every Zone value needs a row.
    return *std::ranges::find(kZoneNames, zone, &ZoneName::Place);
}

} // namespace

QString ZoneKeyword(Zone zone)
{
    return NameOf(zone).Keyword;
}

std::optional<Zone> ParseZone(const QString& keyword)
{
    for (const ZoneName& name : kZoneNames) {
        // The match is exact and case-sensitive. "GRAVE" gives Graveyard, which ZoneKeyword then
        // writes as "GRAVEYARD".
        if (keyword == QLatin1String(name.Keyword))
            return name.Place;
    }
    return std::nullopt;
}

clsDeck* PileOf(clsPlayer& player, Zone zone)
{
    // Alias rows leave Pile null, so they must stay below the full row.
    const auto pile = NameOf(zone).Pile;
    return pile ? &(player.*pile) : nullptr;
}

} // namespace game
