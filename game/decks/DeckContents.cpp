/*
 * Keeps one grid row per copy of a card and derives sections, counts and card lists from the
 * cells, with no state of its own.
 */
#include "game/decks/DeckContents.h"

#include <algorithm>

namespace game {
namespace {

QString SectionText(DeckSection section)
{
    return QString::number(static_cast<int>(section));
}

bool IsInSideboard(const GridRow& card)
{
    // Any text other than "1" counts as the main section, including the "-" of owned copies.
    return card.value(CardColumn::Sb) == u"1";
}

} // namespace

DeckContents::DeckContents(QObject* parent)
    : GridModel(CardRowHeaders(), parent)
{
}

GridRows DeckContents::InSection(GridRows cards, DeckSection section)
{
    for (GridRow& card : cards)
        card[CardColumn::Sb] = SectionText(section);
    return cards;
}

DeckSection DeckContents::SectionOf(int row) const
{
    return IsInSideboard(Row(row)) ? DeckSection::Sideboard : DeckSection::Main;
}

QList<DeckCard> DeckContents::Cards() const
{
    QList<DeckCard> cards;
    for (int row = 0; row < RowCount(); ++row)
        cards.append({CardIdOf(Row(row)), SectionOf(row)});
    return cards;
}

int DeckContents::SideboardCount() const
{
    return static_cast<int>(std::ranges::count_if(Rows(), IsInSideboard));
}

QList<int> DeckContents::RowsOfTitle(const QString& title) const
{
    QList<int> rows;
    for (int row = 0; row < RowCount(); ++row) {
        if (Cell(row, CardColumn::CardTitle).compare(title, Qt::CaseInsensitive) == 0)
            rows.append(row);
    }
    return rows;
}

void DeckContents::AddSorted(const GridRows& cards)
{
    AppendRows(cards);
    // Sorts the whole grid, so row numbers held from before are no longer valid.
    Sort(CardColumn::CardTitle, CardColumn::Version);
}

bool DeckContents::MoveCardToSection(int row, DeckSection section)
{
    if (!HasRow(row) || SectionOf(row) == section)
        return false;
    SetCell(row, CardColumn::Sb, SectionText(section));
    return true;
}

void DeckContents::RemoveRows(const QList<int>& rows)
{
    // Goes from the last row to the first: with rows 2 and 5, removing 2 first would move 5 to 4.
    std::for_each(rows.rbegin(), rows.rend(), [this](int row) { RemoveRow(row); });
}

} // namespace game
