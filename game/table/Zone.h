#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

namespace game {

class clsDeck;
class clsPlayer;

/// Where a card can lie: in one of a seat's six piles, in play, or nowhere.
enum class Zone { Library, Hand, Graveyard, Removed, TempStack, Sideboard, Play, Void };

inline constexpr std::array kPiles = {Zone::Library, Zone::Hand,      Zone::Graveyard,
                                      Zone::Removed, Zone::TempStack, Zone::Sideboard};

/// The zone's keyword on the wire.
QString ZoneKeyword(Zone zone);
/// Also takes the short pile names of small screens.
std::optional<Zone> ParseZone(const QString& keyword);

/// Null for a zone that is no pile.
clsDeck* PileOf(clsPlayer& player, Zone zone);

} // namespace game

Q_DECLARE_METATYPE(game::Zone)
