#pragma once

#include "game/table/Zone.h"

#include <optional>

namespace game {

/// The things on the table that the pointer tells apart.
enum class Control {
    None,
    imgBackground,

    // Of a card in play.
    imgPlayCard,    ///< the picture, upright or tapped
    lblPlayCard,    ///< the text strip
    lblTapped,      ///< power, toughness, counter and free text
    lblPlayCardBig, ///< the whole text, while the pointer rests on the strip

    // Of a seat.
    picPlayer,
    lblPlayerBack,
    lblPlayerName,
    lblLife,
    cmdMinus,
    cmdPlus,
    lblCount, ///< the count below a pile or the hand
    lstHand,
    imgLibrary,
    imgGraveyard,
    imgRemoved,
    imgTempStack,
    imgSideboard,

    lstLibrary, ///< the list of the pile viewer
};

/// One such thing. The index is the number of its card, or its seat.
struct ControlRef {
    Control Name = Control::None;
    int Index = 0;

    bool operator==(const ControlRef&) const = default;
};

constexpr bool IsCardControl(Control control)
{
    return control >= Control::imgPlayCard && control <= Control::lblPlayCardBig;
}

constexpr bool IsSeatControl(Control control)
{
    return control >= Control::picPlayer && control <= Control::imgSideboard;
}

/// Where a click means the player, and a drag their whole area.
constexpr bool IsAreaSurface(Control control)
{
    return control == Control::picPlayer || control == Control::lblPlayerBack || control == Control::lblPlayerName;
}

/// The pile that a pile picture or the hand list shows.
constexpr std::optional<Zone> ZoneOf(Control control)
{
    switch (control) {
    case Control::lstHand:
        return Zone::Hand;
    case Control::imgLibrary:
        return Zone::Library;
    case Control::imgGraveyard:
        return Zone::Graveyard;
    case Control::imgRemoved:
        return Zone::Removed;
    case Control::imgTempStack:
        return Zone::TempStack;
    case Control::imgSideboard:
        return Zone::Sideboard;
    default:
        return std::nullopt;
    }
}

} // namespace game
