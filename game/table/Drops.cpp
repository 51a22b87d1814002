/*
 * Decides what a press on the table may drag and turns the drop into a record, without changing
 * the table itself. DragSource maps the pressed control to what is carried, and DropRecord checks
 * that it is still there before choosing between play area and pile. The index of a control is a
 * card number for cards in play and a seat for everything else, which decides how the fields of a
 * record are filled. An empty result means that there is nothing to drag or to send.
 */
#include "game/table/Drops.h"

#include "game/foundation/clsDeck.h"
#include "game/table/Table.h"
#include "game/table/TableGeometry.h"

namespace game {

namespace {

bool IsList(Control control)
{
    return control == Control::lstHand || control == Control::lstLibrary;
}

/// 0 once the card has left its pile.
int ListedPosition(const Table& table, const Drag& drag)
{
    // The drag must come from a pile, since the optional is read unchecked; callers make sure of
    // it with IsList or the zone.
    const clsDeck* pile = table.Pile(drag.Source.Index, *SourcePile(drag));
    return pile ? pile->PositionOf(drag.ListedCard) : 0;
}

/// The sideboard deals only with the library.
bool CanMove(Zone from, Zone to)
{
    // Library to sideboard and back is allowed, hand to sideboard is not. Other zones accept a
    // card from any zone but themselves.
    if (from == Zone::Sideboard || to == Zone::Sideboard)
        return from == Zone::Library || to == Zone::Library;
    return from != to;
}

std::optional<Record> DropOnPlayArea(const Table& table, const Drag& drag, const QPoint& point)
{
    // The point is where the pointer is, so the grab offset leads back to the corner: pointer
    // (500, 400) with grab (30, 50) gives (470, 350).
    const QPoint corner = point - drag.Grab;
    const int index = drag.Source.Index;
    if (drag.Source.Name == Control::picPlayer)
        return Record("MOVEPLAYER").Add("P", index).Add("SOURCE", index).Add("X", corner.x()).Add("Y", corner.y());
    if (drag.Source.Name == Control::imgPlayCard) {
        // The card is certain to be in play here, because DropRecord has called StillThere first.
        const int owner = table.CardInPlay(index)->GetPlayerIndex();
        return Record("O").Add("P", owner).Add("S", index).Add("L", index).Add("X", corner.x()).Add("Y", corner.y());
    }

    const Zone from = *SourcePile(drag);
    // The sideboard trades cards with the library alone, so a drop from it onto the play area is
    // ignored.
    if (from == Zone::Sideboard)
        return std::nullopt;
    Record record = Record("M").Add("P", index).Add("F", ZoneKeyword(from)).Add("T", "PLAY").Add("S", index);
    if (IsList(drag.Source.Name))
        record.Add("I", ListedPosition(table, drag));
    // A card coming from a pile is placed by its centre, while the two moves above send the top
    // left corner.
    const QPoint centre = corner + kHalfCard;
    return record.Add("X", centre.x()).Add("Y", centre.y()).Add("B", drag.Modifiers);
}

std::optional<Record> DropOnPile(const Table& table, const Drag& drag, int seat, Zone to)
{
    const ControlRef source = drag.Source;
    // A source without a pile is a card in play. Its owner has to be looked up, whereas the index
    // of a pile is the owner's seat already.
    const Zone from = SourcePile(drag).value_or(Zone::Play);
    const int owner = from == Zone::Play ? table.CardInPlay(source.Index)->GetPlayerIndex() : source.Index;
    // Cards go to a pile of the local user's own seat, and to that of their owner. The viewer's
    // list takes no part in drops on piles.
    if (!table.HasControl(seat) || owner != seat || source.Name == Control::lstLibrary || !CanMove(from, to))
        return std::nullopt;

    Record record = Record("M").Add("F", ZoneKeyword(from)).Add("T", ZoneKeyword(to));
    record.Add("P", seat).Add("S", source.Index);
    if (from == Zone::Hand)
        record.Add("I", ListedPosition(table, drag));
    // A move from play to the removed zone carries no modifier keys.
    if (from != Zone::Play || to != Zone::Removed)
        record.Add("B", drag.Modifiers);
    return record;
}

bool TakesArea(const Table& table, ControlRef target)
{
    // A player area may land on any name label. Other seat controls take it if the seat is the
    // local user's, except the sideboard picture.
    return target.Name == Control::lblPlayerName
           || (table.HasControl(target.Index) && target.Name != Control::imgSideboard);
}

/// Records keep arriving during a drag, and may take away what is being dragged.
bool StillThere(const Table& table, const Drag& drag)
{
    if (drag.Source.Name == Control::imgPlayCard)
        return table.CardInPlay(drag.Source.Index) != nullptr;
    if (IsList(drag.Source.Name))
        return ListedPosition(table, drag) > 0;
    // Piles and player areas pass through the check of the press again, so one that has become
    // empty or changed hands ends the drag.
    return DragSource(table, drag.Source).has_value();
}

/// One's own piles, and a hand that was handed over to oneself or to everybody.
bool MayDragFrom(const Table& table, int seat, Zone zone)
{
    const clsDeck* pile = table.Pile(seat, zone);
    if (!pile || pile->GetCount() == 0)
        return false;
    return table.HasControl(seat)
           || (zone == Zone::Hand && (pile->ControlTo == kEveryone || table.HasControl(pile->ControlTo)));
}

bool MayDragCard(const Table& table, const clsCard& card, Control pressed)
{
    if (pressed == Control::imgPlayCard)
        return table.HasControl(card.Controller);
    // Off the play area picture, ownership counts instead of control. A tapped card also cannot be
    // dragged by its big label.
    return table.HasControl(card.GetPlayerIndex()) && !(pressed == Control::lblPlayCardBig && card.Tapped);
}

} // namespace

std::optional<Zone> SourcePile(const Drag& drag)
{
    // The viewer's list can show different piles, so its zone travels with the drag; for other
    // controls the name settles it.
    return drag.Source.Name == Control::lstLibrary ? drag.ViewedPile : ZoneOf(drag.Source.Name);
}

std::optional<ControlRef> DragSource(const Table& table, ControlRef pressed)
{
    const auto [name, index] = pressed;
    // Whichever part of a card is pressed, the drag starts from its picture, so later code has one
    // form to handle.
    if (IsCardControl(name)) {
        const CardPtr card = table.CardInPlay(index);
        if (card && MayDragCard(table, *card, name))
            return ControlRef{Control::imgPlayCard, index};
    } else if (const std::optional<Zone> zone = ZoneOf(name)) {
        if (MayDragFrom(table, index, *zone))
            return pressed;
    } else if (IsAreaSurface(name) && table.HasControl(index)) {
        return ControlRef{Control::picPlayer, index};
    }
    return std::nullopt;
}

std::optional<Record> DropRecord(const Table& table, const Drag& drag, ControlRef target, const QPoint& point)
{
    // This must stay ahead of the branches below, which use the card in play without testing it
    // for null.
    if (!StillThere(table, drag))
        return std::nullopt;
    if (target.Name == Control::imgBackground || IsCardControl(target.Name))
        return DropOnPlayArea(table, drag, point);
    if (!IsSeatControl(target.Name))
        return std::nullopt;
    if (drag.Source.Name == Control::picPlayer)
        return TakesArea(table, target) ? DropOnPlayArea(table, drag, point) : std::nullopt;
    const std::optional<Zone> to = ZoneOf(target.Name);
    return to ? DropOnPile(table, drag, target.Index, *to) : std::nullopt;
}

} // namespace game
