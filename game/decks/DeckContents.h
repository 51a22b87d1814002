#pragma once

#include "game/decks/CardRow.h"
#include "game/foundation/GridModel.h"

namespace game {

/// The values are those of the Sideboard column.
enum class DeckSection { Main = 0, Sideboard = 1 };

/// One copy of a card in a deck.
struct DeckCard {
    int CardID = 0;
    DeckSection Section = DeckSection::Main;

    bool operator==(const DeckCard&) const = default;
};

/// A grid of cards with one row for each copy: a deck, the owned collection or a sealed pool.
class DeckContents : public GridModel {
    Q_OBJECT

public:
    explicit DeckContents(QObject* parent = nullptr);

    /// Copies of card rows, put into a section.
    static GridRows InSection(GridRows cards, DeckSection section);

    DeckSection SectionOf(int row) const;
    QList<DeckCard> Cards() const;
    int DeckCardCount() const { return RowCount() - SideboardCount(); }
    int SideboardCount() const;
    /// In both sections and of every printing.
    QList<int> RowsOfTitle(const QString& title) const;

    /// Appends the rows and sorts all by title, set and version.
    void AddSorted(const GridRows& cards);
    /// False when there is no such row or it is there already.
    bool MoveCardToSection(int row, DeckSection section);
    /// The rows in ascending order.
    void RemoveRows(const QList<int>& rows);
};

} // namespace game
