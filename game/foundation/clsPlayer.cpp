/*
 * Sets up a player's piles and restores them. Init and Clear both end in ResetPiles, which reads
 * the seat index and the stored screen, so Init has to set these two first.
 */
#include "game/foundation/clsPlayer.h"

namespace game {

void clsPlayer::Init(int index, int width, int height, const ScreenMetrics& screen)
{
    Participant::Init(index, width, height);
    m_screen = screen;
    AllowSaving = false;
    ResetPiles();
}

void clsPlayer::Clear()
{
    for (clsDeck* pile : Piles())
        pile->Clear();
    AllowSaving = false;
    ResetPiles();
}

void clsPlayer::ResetPiles()
{
    const int owner = GetIndex();
    // Only visibility differs between the piles: the library is hidden even from its owner.
    const auto reset = [owner](clsDeck& pile, const QString& name, int visibleTo) {
        pile.Init(name);
        pile.SetVisible(visibleTo);
        pile.RevealTo = owner;
        pile.ControlTo = owner;
    };
    reset(Library, "Library", kNobody);
    reset(Graveyard, m_screen.ScreenIsTiny ? "Grave" : "Graveyard", kEveryone);
    reset(Hand, "Hand", owner);
    reset(Removed, m_screen.ScreenIsTiny ? "Rem." : "Removed", kEveryone);
    reset(TempStack, m_screen.ScreenIsScaled ? "Temp" : "Temp Stack", owner);
    reset(Sideboard, m_screen.ScreenIsScaled ? "SB" : "Sideboard", owner);
}

} // namespace game
