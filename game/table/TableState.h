#pragma once

#include "game/table/TableGeometry.h"

namespace game {

inline constexpr int kStandardLife = 20;
inline constexpr int kHighestCardNumber = 32767;

/// What the table knows of a player's seat beside its clsPlayer.
struct SeatState {
    int Life = kStandardLife;
    /// The top left corner of the seat's area.
    QPoint Position = kUnmovedArea;
    ShownPiles Shown = ShownPiles::Graveyard;

    bool operator==(const SeatState&) const = default;
};

inline constexpr int kPhases = 5;
inline constexpr int kCombatPhase = 2;

inline constexpr int kCombatSteps = 4;
inline constexpr int kNoCombat = 0;
inline constexpr int kAttackStep = 1;
inline constexpr int kBlockStep = 2;

// The bits of TurnState::EndOfTurn.
inline constexpr int kEndOfTurnAnnounced = 1;
inline constexpr int kAnotherTurnAnnounced = 2;

struct TurnState {
    int Number = 0;
    /// -1 before anybody's turn.
    int ActivePlayer = -1;
    int Phase = 0;
    /// There are combat steps only in the combat phase.
    int Combat = kNoCombat;
    int EndOfTurn = 0;

    bool operator==(const TurnState&) const = default;
};

// The T of LIBRARYSHUFFLED: one shuffle alone, or kFull with a bit for each shuffle that the options add to it.
namespace ShuffleKind {
inline constexpr int kRandom = 0;
inline constexpr int kSeparateLands = 1;
inline constexpr int kSplit = 2;
inline constexpr int kCut = 3;
inline constexpr int kFull = 4;
inline constexpr int kWithLands = 8;
inline constexpr int kWithSplits = 16;
inline constexpr int kWithCuts = 32;
} // namespace ShuffleKind

} // namespace game
