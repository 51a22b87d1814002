#pragma once

#include "common/Record.h"
#include "game/table/TableControl.h"

#include <QPoint>

#include <optional>

// What may be dragged on the table, and the record that letting it go sends. Points are in wire units.

namespace game {

class Table;

/// What the pointer carries.
struct Drag {
    /// A card's picture, a player's area, a pile's picture, a hand list or the viewer's list with its seat.
    ControlRef Source;
    /// The pointer's distance from the top left corner of what it carries.
    QPoint Grab;
    /// The keys held at the press: 1 Shift, 2 Ctrl, 4 Alt. Any of them asks for the bottom, or for face down.
    int Modifiers = 0;
    /// The card taken from a list. Its position is looked up at the drop, since the pile may change meanwhile.
    int ListedCard = 0;
    Zone ViewedPile = Zone::Library;
};

/// The pile that the drag takes a card from.
std::optional<Zone> SourcePile(const Drag& drag);

/// What a left press on that control starts to drag; nothing when the local user may not.
std::optional<ControlRef> DragSource(const Table& table, ControlRef pressed);

/// Nothing for a drop that is ignored.
std::optional<Record> DropRecord(const Table& table, const Drag& drag, ControlRef target, const QPoint& point);

} // namespace game
