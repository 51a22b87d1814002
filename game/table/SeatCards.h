#pragma once

// What happens to all the cards of an occupied seat at once. Other players' cards in its piles go back to their owners.

namespace game {

class Startup;
class Table;

/// Takes every card that the seat owns off the table.
void ClearSeatCards(Startup& startup, Table& table, int seat);
/// The seat's cards return to its library, but for the sideboard, and its tokens vanish.
void ResetSeatCards(Startup& startup, Table& table, int seat);
/// The cards that the seat controls for others are their owners' again.
void ReleaseControlledCards(Table& table, int seat);
/// What other players revealed or handed over to the seat is theirs alone again, not that of whoever sits there next.
void ReleaseSharedPiles(Table& table, int seat);

} // namespace game
