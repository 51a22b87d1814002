/*
 * Runs the deck list and its menu: choosing, creating, cloning and deleting decks, and the change
 * between a deck and the owned copies. A choice in the list reaches gridDecks_SelChange, which
 * settles unsaved edits through OfferToSave before it loads the deck. When code moves the
 * selection to match the editor, m_following is set and that handler returns at once. Commands
 * that change the set of decks write through the editor's Store and end in SelectDeck, which
 * refreshes the list and loads the deck to show next.
 */
#include "game/decks/ui/editor/DeckCommands.h"

#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "game/decks/DeckEditor.h"
#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/Database.h"
#include "game/foundation/ui/Grid.h"

#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace game {
namespace {

constexpr int kSaveQuestion = 8004;
constexpr int kNoDeckShown = 8012;
constexpr int kDeckIsEmpty = 8013;
constexpr int kDeckNotCreated = 8014;
constexpr int kNotAddedToOwned = 8015;
constexpr int kAddedToOwned = 8016;
constexpr int kDeleteQuestion = 8017;
constexpr int kDeckNotDeleted = 8019;
constexpr int kAddToOwnedQuestion = 8101;

constexpr int kSectionColumnTwips = 300;
// The colour of the selected row tells the state of the deck: dark blue while it is unchanged,
// dark red once it is marked as changed.
constexpr QColor kSavedColor{0, 0, 128};
constexpr QColor kChangedColor{128, 0, 0};

} // namespace

DeckCommands::DeckCommands(Startup& startup, DeckEditor& editor, DataEnvForm& form)
    : m_startup(startup)
    , m_editor(editor)
    , m_form(form)
    , mnuDeck(Captioned<QMenu>("mnuDeck", 1223, &form))
{
    BuildMenu();

    Grid* list = form.gridDecks;
    list->BindKey(Qt::Key_Insert, [this] { mnuDeckNew_Click(); });
    list->BindKey(Qt::Key_Delete, [this] { mnuDeckDelete_Click(); });
    // Goes through the button, so the key does nothing while the button is disabled.
    list->BindKey(Qt::Key_Return, [this] { m_form.cmdSelect->click(); });
    connect(list, &Grid::SelChange, this, &DeckCommands::gridDecks_SelChange);
    connect(list, &Grid::RowDoubleClicked, this, &DeckCommands::gridDecks_SelChange);
    // While the owned copies are shown, the list still has a deck selected, and pressing that row
    // changes no selection. This brings the deck back; in the deck view a press alone must not
    // load it again.
    connect(list, &Grid::RowPressed, this, [this] {
        if (!m_editor.DeckViewActive())
            gridDecks_SelChange();
    });
    connect(list, &Grid::MenuRequested, this, [this](int, const QPoint& position) { mnuDeck->popup(position); });

    connect(form.cmdNew, &QPushButton::clicked, this, &DeckCommands::mnuDeckNew_Click);
    connect(form.cmdDelete, &QPushButton::clicked, this, &DeckCommands::mnuDeckDelete_Click);
    connect(form.cmdInfo, &QPushButton::clicked, this, &DeckCommands::cmdInfo_Click);
    connect(form.cmdDeck, &QPushButton::clicked, this, &DeckCommands::gridDecks_SelChange);
    connect(form.cmdOwned, &QPushButton::clicked, this, &DeckCommands::cmdOwned_Click);
    connect(form.cmdSave, &QPushButton::clicked, &editor, &DeckEditor::SaveDeck);

    // A refresh replaces the rows, so the selection has to be put back on the deck being edited.
    connect(&editor, &DeckEditor::DecksRefreshed, this, &DeckCommands::FollowEditor);
    connect(&editor.Contents(), &GridModel::modelReset, this, &DeckCommands::ShowView);
    connect(&editor, &DeckEditor::Changed, this,
            [this, list] { list->SetSelectionColor(m_editor.IsMarkedChanged() ? kChangedColor : kSavedColor); });
}

void DeckCommands::BuildMenu()
{
    const auto add = [this](const QString& name, int caption, void (DeckCommands::*command)()) {
        auto* item = Captioned<QAction>(name, caption, mnuDeck);
        connect(item, &QAction::triggered, this, command);
        mnuDeck->addAction(item);
    };
    add("mnuDeckNew", 1224, &DeckCommands::mnuDeckNew_Click);
    add("mnuDeckClone", 1225, &DeckCommands::mnuDeckClone_Click);
    add("mnuDeckDelete", 1226, &DeckCommands::mnuDeckDelete_Click);
    add("mnuDeckAddtoOwned", 1227, &DeckCommands::mnuDeckAddtoOwned_Click);
}

// True means that the caller may replace the contents. False comes only from a save that the user
// wanted and that did not succeed.
bool DeckCommands::OfferToSave()
{
    if (!m_editor.HasUnsavedDeck())
        return true;
    if (Confirm(m_form.window(), m_startup.GetLangText(kSaveQuestion, m_editor.SavedField(DeckColumn::DeckTitle))))
        return m_editor.SaveDeck();
    // Declining drops the edits by loading the stored deck over them.
    m_editor.LoadDeckCards(m_editor.DeckID());
    return true;
}

void DeckCommands::SelectDeck(int deckId)
{
    m_editor.RefreshDecks();
    {
        // Silences the handler while the row is set, so the deck is loaded once, by the call
        // below, whether or not the selection really moved.
        const QScopedValueRollback following(m_following, true);
        // A deck that is not in the list gives a negative row, and the first row is taken instead.
        m_form.gridDecks->GridSelectFullRow(std::max(0, m_editor.RowOfDeck(deckId)));
    }
    // Must stay outside the block above: while m_following is set, this call would return without
    // loading.
    gridDecks_SelChange();
}

void DeckCommands::gridDecks_SelChange()
{
    if (m_following)
        return;
    // Read before the question: if saving refreshes the list, FollowEditor moves the selection
    // back to the old deck, and the user's choice would be lost.
    const int deckId = m_form.gridDecks->CurrentCell(DeckColumn::DeckID).toInt();
    if (!OfferToSave()) {
        // The edits could not be saved, so the list returns to the deck that is still open.
        FollowEditor();
        return;
    }
    m_editor.LoadDeckCards(deckId);
    if (m_editor.DeckID() != 0)
        m_form.ShowDeckInfo();
    else
        m_form.ShowSearch();
}

// Moves the list's selection to the deck being edited, without loading that again.
void DeckCommands::FollowEditor()
{
    const QScopedValueRollback following(m_following, true);
    m_form.gridDecks->GridSelectRow(m_editor.RowOfDeck(m_editor.DeckID()));
}

void DeckCommands::ShowView()
{
    // Owned copies belong to no section, so outside the deck view a width of 0 hides the column.
    m_form.gridDeckCards->SetColumnTwips(CardColumn::Sb, m_editor.DeckViewActive() ? kSectionColumnTwips : 0);
    m_form.gridDeckCards->GridSelectFullRow(0);
}

void DeckCommands::cmdInfo_Click()
{
    if (m_editor.DeckViewActive() && m_editor.DeckID() != 0)
        m_form.ShowDeckInfo();
}

void DeckCommands::cmdOwned_Click()
{
    // The question comes only when there is a deck view to leave, and before LoadOwnedCards
    // replaces the contents.
    if (!m_editor.DeckViewActive() || !OfferToSave())
        return;
    m_editor.LoadOwnedCards();
    m_form.ShowSearch();
}

void DeckCommands::SelectCreated(const Expected<int>& deckId)
{
    if (deckId)
        SelectDeck(*deckId);
    else
        m_startup.ReportError(m_startup.GetLangText(kDeckNotCreated), deckId.Error());
}

void DeckCommands::mnuDeckNew_Click()
{
    // Unsaved edits of the deck open until now are settled afterwards, when SelectDeck reaches
    // OfferToSave.
    SelectCreated(m_editor.Store().CreateDeck({"Untitled"}));
}

void DeckCommands::mnuDeckClone_Click()
{
    if (m_editor.DeckID() != 0)
        SelectCreated(m_editor.Store().CloneDeck(m_editor.DeckID()));
}

void DeckCommands::mnuDeckDelete_Click()
{
    const int deckId = m_editor.DeckID();
    if (deckId == 0)
        return;
    const Message question{m_startup.GetLangText(kDeleteQuestion, SqlQuote(m_editor.SavedField(DeckColumn::DeckTitle))),
                           {},
                           QMessageBox::Question,
                           QMessageBox::Ok | QMessageBox::Cancel};
    if (ShowMessage(m_form.window(), question) != QMessageBox::Ok)
        return;

    if (const Result deleted = m_editor.Store().DeleteDeck(deckId); !deleted) {
        m_startup.ReportError(m_startup.GetLangText(kDeckNotDeleted), deleted.Error());
        return;
    }
    const GridModel& decks = m_editor.Decks();
    // The list is refreshed only in SelectDeck, so the row of the deleted deck can still be found
    // here.
    const int row = m_editor.RowOfDeck(deckId);
    // Prefers the deck below: of rows 0 to 4, deleting row 1 leads to row 2, and deleting row 4
    // leads to row 3. The id is kept rather than the row, because the refresh renumbers the rows.
    const int neighbour = decks.Cell(decks.HasRow(row + 1) ? row + 1 : row - 1, DeckColumn::DeckID).toInt();
    // Its edits go with it, unasked.
    m_editor.LoadDeckCards(0);
    SelectDeck(neighbour);
}

void DeckCommands::mnuDeckAddtoOwned_Click()
{
    QWidget* window = m_form.window();
    // Both obstacles are reported before the question, so the user confirms only when a deck with
    // cards is shown.
    if (!m_editor.DeckViewActive()) {
        ShowMessage(window, {m_startup.GetLangText(kNoDeckShown)});
    } else if (m_editor.Contents().RowCount() == 0) {
        ShowMessage(window, {m_startup.GetLangText(kDeckIsEmpty)});
    } else if (Confirm(window, m_startup.GetLangText(kAddToOwnedQuestion))) {
        const Result added = m_editor.AddDeckToOwned();
        ShowMessage(window, {added ? m_startup.GetLangText(kAddedToOwned)
                                   : m_startup.GetLangText(kNotAddedToOwned) + "\r\n" + added.Error()});
    }
}

} // namespace game
