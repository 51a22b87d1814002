/*
 * Works out the largest play area that fits our own screen and those of the connected players and
 * spectators. It starts from our own size and shrinks it by each reported size in turn.
 */
#include "game/table/PlayArea.h"

#include "game/foundation/Startup.h"
#include "platform/Units.h"

namespace game {
namespace {

constexpr int kConnectionLost = -1;

QSize OwnPlayArea(const Startup& startup, bool serving, int myPlayAreaWidth)
{
    const ScreenMetrics& screen = startup.Screen;
    // This comes first because the scaling below divides by the screen width.
    if (screen.NoScreen)
        return {kNoScreenLimit, kNoScreenLimit};
    const int virtualWidth = PixelsToTwips(startup.Options.VirtualWidth);
    // The height keeps the screen's proportions: a limit 12000 wide on a 1600 by 1200 screen gives
    // 9000.
    if (serving && startup.Options.OptionsResLimit && virtualWidth < myPlayAreaWidth)
        return {virtualWidth, RoundHalfEven(double(virtualWidth) * screen.ScreenHeight / screen.ScreenWidth)};
    return {screen.ScreenToVirtual(PixelsToTwips(screen.ScreenWidth)),
            screen.ScreenToVirtual(PixelsToTwips(screen.ScreenHeight))};
}

} // namespace

bool IsConnected(const Participant& participant)
{
    return participant.tcpClient != kConnectionLost;
}

QSize CommonPlayArea(const Startup& startup, bool serving, int myPlayAreaWidth)
{
    QSize size = OwnPlayArea(startup, serving, myPlayAreaWidth);
    const auto fit = [&size](const Participant* participant) {
        const QSize reported(participant->Width, participant->Height);
        if (IsConnected(*participant) && !reported.isEmpty())
            size = size.boundedTo(reported);
    };
    for (const clsPlayer* player : startup.Players.Occupied())
        fit(player);
    for (const clsSpectator* spectator : startup.Spectators.Occupied())
        fit(spectator);
    return size;
}

} // namespace game
