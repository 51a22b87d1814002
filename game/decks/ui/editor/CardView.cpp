/*
 * Refreshes the picture, the card text and the counters as the grids and the deck change.
 * Selection, press and sort signals lead to ShowSearchCard or ShowDeckCard, which share
 * ShowCardDetails and then update the counter of their own grid. A reset of the results or a
 * change in DeckEditor touches the counters only.
 */
#include "game/decks/ui/editor/CardView.h"

#include "game/decks/CardTexts.h"
#include "game/decks/DeckEditor.h"
#include "game/decks/ui/CardPictureBox.h"
#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/foundation/clsCardInfo.h"
#include "game/foundation/ui/Grid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace game {

CardView::CardView(Startup& startup, DeckEditor& editor, DataEnvForm& form)
    : m_startup(startup)
    , m_editor(editor)
    , m_form(form)
{
    // Both grids share one picture and text, so a press on a row that is already current must
    // bring its card back after the other grid's card was shown.
    const auto follow = [this](Grid* grid, void (CardView::*show)()) {
        connect(grid, &Grid::SelChange, this, show);
        connect(grid, &Grid::RowPressed, this, show);
        connect(grid, &Grid::Sorted, this, show);
    };
    follow(form.gridCards, &CardView::ShowSearchCard);
    follow(form.gridDeckCards, &CardView::ShowDeckCard);

    connect(&form.gridCards->Model(), &GridModel::modelReset, this, [this] {
        m_form.lblCardsInSearchText->setNum(m_form.gridCards->Model().RowCount());
        ShowNumberOwned();
    });
    connect(&editor, &DeckEditor::Changed, this, [this] {
        ShowDeckCounts();
        ShowCardCounts();
        ShowNumberOwned();
    });
}

void CardView::ShowSearchCard()
{
    ShowCardDetails(*m_form.gridCards);
    ShowNumberOwned();
}

void CardView::ShowDeckCard()
{
    ShowCardDetails(*m_form.gridDeckCards);
    ShowCardCounts();
}

void CardView::ShowCardDetails(const Grid& grid)
{
    const clsCardInfo* card = RegisterCard(m_startup, grid.Model().Row(grid.CurrentRow()));
    // Without a card the picture and the text of the last one stay on show.
    if (!card)
        return;
    const QString& oracle = card->OracleText;
    // As rich text a long tooltip wraps. Empty text stays as it is, because the conversion would
    // wrap it in tags and an empty tip would pop up.
    m_form.imgCardB->setToolTip(oracle.isEmpty() ? oracle : Qt::convertFromPlainText(oracle, Qt::WhiteSpaceNormal));
    m_form.lblCard3->setPlainText(CardDetails(m_startup, *card));
    m_form.imgCardB->ShowCardPicture(card->CardID);
}

void CardView::ShowDeckCounts()
{
    m_form.lblCount->setText(m_editor.DeckCountsText());
}

void CardView::ShowCardCounts()
{
    m_form.lblCardCount->setText(m_editor.CardCountsText(m_form.gridDeckCards->CurrentRow()));
}

void CardView::ShowNumberOwned()
{
    // This counter follows the search results, not the deck's grid. An empty cell converts to the
    // id 0.
    const int cardId = m_form.gridCards->CurrentCell(CardColumn::CardID).toInt();
    m_form.lblNumberOwned->setNum(m_editor.Store().OwnedCopies(cardId));
}

} // namespace game
