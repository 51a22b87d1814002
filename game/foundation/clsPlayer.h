#pragma once

#include "game/foundation/Participant.h"
#include "game/foundation/ScreenMetrics.h"
#include "game/foundation/clsDeck.h"

#include <QImage>
#include <QString>

#include <array>

namespace game {

/// A player's seat with its six piles.
class clsPlayer : public Participant {
public:
    clsDeck Library;
    clsDeck Hand;
    clsDeck Graveyard;
    clsDeck Removed;
    clsDeck TempStack;
    clsDeck Sideboard;
    QImage Picture;
    QString Deckname;
    bool AllowSaving = false;
    bool AcceptSealed = false;
    bool Targeted = false;
    int KickCounter = 0;

    /// Names the piles, more briefly on a small screen, and gives each to its owner.
    void Init(int index, int width, int height, const ScreenMetrics& screen = {});
    /// Empties the piles and puts them back as Init left them.
    void Clear();

    std::array<clsDeck*, 6> Piles() { return {&Library, &Hand, &Graveyard, &Removed, &TempStack, &Sideboard}; }

private:
    void ResetPiles();

    ScreenMetrics m_screen;
};

} // namespace game
