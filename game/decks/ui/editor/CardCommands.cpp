/*
 * Turns keys, double clicks and the add-all button into edits of the open deck or of the owned
 * copies. m_activeGrid follows the grid activated last, and the commands read it when they run, so
 * one set of key bindings serves both grids. DeckEditor does the writing; adding and removing hand
 * its result to Succeeded, which shows the error and tells the caller whether to go on. After a
 * removal CardView is asked to show the deck's current card again.
 */
#include "game/decks/ui/editor/CardCommands.h"

#include "common/ui/Prompts.h"
#include "game/decks/DeckEditor.h"
#include "game/decks/ui/editor/CardView.h"
#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Grid.h"

#include <QPushButton>

namespace game {
namespace {

constexpr int kAddAllQuestion = 8006;
constexpr int kNoDeckSelected = 22500;

} // namespace

// The deck's grid counts as active until a grid reports its activation, so the commands have a
// grid to read from the start.
CardCommands::CardCommands(Startup& startup, DeckEditor& editor, DataEnvForm& form, CardView& view)
    : m_startup(startup)
    , m_editor(editor)
    , m_form(form)
    , m_view(view)
    , m_activeGrid(form.gridDeckCards)
{
    for (Grid* grid : {form.gridCards, form.gridDeckCards}) {
        connect(grid, &Grid::Activated, this, [this, grid] { m_activeGrid = grid; });
        BindKeys(*grid);
    }
    // Only the deck's grid gets these two keys, since a search result lies in no section that it
    // could leave.
    form.gridDeckCards->BindKey(Qt::Key_F4, [this] { MoveCardToSection(DeckSection::Main); });
    form.gridDeckCards->BindKey(Qt::Key_F5, [this] { MoveCardToSection(DeckSection::Sideboard); });

    connect(form.gridCards, &Grid::RowDoubleClicked, this, [this] { AddCardsToDeck(1, DeckSection::Main); });
    connect(form.gridDeckCards, &Grid::RowDoubleClicked, this, &CardCommands::mnuEditRemove_Click);
    connect(form.cmdAddAll, &QPushButton::clicked, this, &CardCommands::cmdAddAll_Click);
}

void CardCommands::BindKeys(Grid& grid)
{
    grid.BindKey(Qt::Key_Insert, [this] { AddCardsToDeck(1, DeckSection::Main); });
    grid.BindKey(Qt::Key_F6, [this] { AddCardsToDeck(1, DeckSection::Sideboard); });
    grid.BindKey(Qt::Key_Delete, [this] { mnuEditRemove_Click(); });
    grid.BindKey(Qt::ShiftModifier | Qt::Key_Delete, [this] { mnuEditRemoveAll_Click(); });
    grid.BindKey(Qt::KeypadModifier | Qt::Key_Plus, [this] { mnuEditAddOwned_Click(); });
    grid.BindKey(Qt::KeypadModifier | Qt::Key_Minus, [this] { mnuEditRemoveOwned_Click(); });
}

GridRow CardCommands::CurrentCard() const
{
    return m_activeGrid->Model().Row(m_activeGrid->CurrentRow());
}

bool CardCommands::Succeeded(const Result& write)
{
    if (!write)
        ShowMessage(m_form.window(), {write.Error(), "ADODB Error:", QMessageBox::Warning});
    return static_cast<bool>(write);
}

bool CardCommands::RequireDeck()
{
    if (!m_editor.CanEdit())
        ShowMessage(m_form.window(), {m_startup.GetLangText(kNoDeckSelected)});
    return m_editor.CanEdit();
}

// A card from the search results goes in as count equal rows, so a count of 3 makes a list of
// three; a card of the deck is duplicated from its row instead. The sideboard exists only in the
// deck view. The count must be at least 1, because AddResults reads the last card of the list.
void CardCommands::AddCardsToDeck(int count, DeckSection section)
{
    const GridRow card = CurrentCard();
    const bool sectionExists = section == DeckSection::Main || m_editor.DeckViewActive();
    // RequireDeck comes last because it shows a message: with no current card, or no such section,
    // the command ends silently.
    if (card.isEmpty() || !sectionExists || !RequireDeck())
        return;
    if (m_activeGrid == m_form.gridCards)
        AddResults(GridRows(count, card), section);
    else
        Succeeded(m_editor.DuplicateCard(m_activeGrid->CurrentRow(), count, section));
}

void CardCommands::AddResults(const GridRows& cards, DeckSection section)
{
    if (!Succeeded(m_editor.AddCards(cards, section)))
        return;
    // The list must not be empty here. The row is looked up after the write, when the contents
    // include the new cards.
    const QString title = cards.last().value(CardColumn::CardTitle);
    m_form.gridDeckCards->GridSelectFullRow(m_editor.Contents().FindRow(CardColumn::CardTitle, title));
}

void CardCommands::cmdAddAll_Click()
{
    // Brings the results into view first, so the question is asked about cards that the user can
    // see.
    m_form.ShowSearch();
    const GridRows results = m_form.gridCards->Model().Rows();
    if (results.isEmpty() || !RequireDeck())
        return;
    const Message question{m_startup.GetLangText(kAddAllQuestion, results.size()),
                           {},
                           QMessageBox::Question,
                           QMessageBox::Ok | QMessageBox::Cancel};
    if (ShowMessage(m_form.window(), question) == QMessageBox::Ok)
        AddResults(results, DeckSection::Main);
}

void CardCommands::MoveCardToSection(DeckSection section)
{
    // The row number means a row of the deck only while the deck's grid is active.
    if (m_activeGrid == m_form.gridDeckCards)
        m_editor.MoveCardToSection(m_activeGrid->CurrentRow(), section);
}

void CardCommands::mnuEditAddOwned_Click()
{
    // Outside the deck view the contents are the owned copies themselves, so the ordinary add does
    // the work. In the deck view the copy is recorded by card id, and an id of 0 means there is no
    // card to record.
    if (!m_editor.DeckViewActive())
        AddCardsToDeck(1, DeckSection::Main);
    else if (const int cardId = CardIdOf(CurrentCard()))
        Succeeded(m_editor.AddOwnedCard(cardId, 1));
}

void CardCommands::mnuEditRemoveOwned_Click()
{
    if (!m_editor.DeckViewActive())
        mnuEditRemove_Click();
    else if (const int cardId = CardIdOf(CurrentCard()))
        Succeeded(m_editor.RemoveOwnedCard(cardId));
}

void CardCommands::mnuEditRemove_Click()
{
    // From the search results the card is looked up in the deck by its id; a negative row means
    // that the deck has no such card, and nothing happens.
    const int row = m_activeGrid == m_form.gridDeckCards
                        ? m_activeGrid->CurrentRow()
                        : m_editor.Contents().FindRow(CardColumn::CardID, CurrentCard().value(CardColumn::CardID));
    if (row < 0)
        return;
    // When the command came from the search results, this moves the deck grid's selection to the
    // copy that is about to go.
    m_form.gridDeckCards->GridSelectRow(row);
    RemoveRows({row});
}

void CardCommands::mnuEditRemoveAll_Click()
{
    // Rows are matched by title, not by id, so other versions of the card under the same title go
    // too.
    if (const GridRow card = CurrentCard(); !card.isEmpty())
        RemoveRows(m_editor.Contents().RowsOfTitle(card.value(CardColumn::CardTitle)));
}

void CardCommands::RemoveRows(const QList<int>& rows)
{
    // Another card may have moved into the current row without a change of the row number, so the
    // details are refreshed by hand.
    if (!rows.isEmpty() && Succeeded(m_editor.RemoveCards(rows)))
        m_view.ShowDeckCard();
}

} // namespace game
