/*
 * Shows the deck, the pool and a stock of basic lands in three grids, beside the picture and text
 * of the card last shown. The grids display models owned by m_cards, which also does the moving;
 * keys, double clicks and the popup menu all end in MoveSelectedCard, which then refreshes the
 * card and the counts. Select checks that the deck has cards and the player a seat, closes the
 * window and emits the ids, while cancel tells the session and closes.
 */
#include "game/decks/ui/sealed/frmSealedEditor.h"

#include "common/ui/Controls.h"
#include "common/ui/FormPosition.h"
#include "common/ui/Prompts.h"
#include "game/decks/CardTexts.h"
#include "game/decks/ui/CardPictureBox.h"
#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Grid.h"
#include "game/foundation/ui/Theming.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace game {
namespace {

constexpr int kTextCancel = 2005;
constexpr int kTextAddAll = 2073;
constexpr int kTextRemoveAll = 2074;
constexpr int kTextSelect = 2075;
constexpr int kTextPool = 5096;
constexpr int kTextDeck = 5097;
constexpr int kTextDeckIsEmpty = 8041;
constexpr int kTextLoadQuestion = 8042;
constexpr int kTextGaveUp = 9050;
constexpr int kTextSpectatorCannotLoad = 20520;
constexpr int kTextBasicLands = 20521;
constexpr int kTextCardText = 20522;

constexpr QSize kWindowSize(1100, 720);
// Stretch factors: the width left beside the card column is split 38 to 62 between deck and pool.
constexpr int kDeckShare = 38;
constexpr int kPoolShare = 62;
const QString kPositionKey = "SealedEditor";

// By CardColumn; 0 hides a column.
constexpr std::array<int, CardColumn::Count> kColumnTwips = {0, 1500, 800, 300, 300, 300, 700, 500, 500,  0,    0,
                                                             0, 700,  700, 700, 700, 0,   0,   300, 1200, 1200, 0};
constexpr int kLandTitleTwips = 800;

} // namespace

frmSealedEditor::frmSealedEditor(Startup& startup, SessionLink& link, const SealedPool& pool)
    : m_startup(startup)
    , m_link(link)
    , m_cards(pool, startup.BasicLandTitles)
    , gridDeckCards(CreateGrid("gridDeckCards", kTextDeck, m_cards.Deck, Qt::Key_Delete))
    , gridCards(CreateGrid("gridCards", kTextPool, m_cards.Pool, Qt::Key_Insert))
    , gridBasicLand(CreateGrid("gridBasicLand", kTextBasicLands, m_cards.Stock, Qt::Key_Insert))
    , imgCardB(Named<CardPictureBox>("imgCardB", startup))
    , txtCard(Named<QPlainTextEdit>("txtCard"))
    , lblCount(Named<QLabel>("lblCount"))
    , lblAvailableCount(Named<QLabel>("lblAvailableCount"))
{
    setObjectName("frmSealedEditor");
    setWindowTitle("Sealed Deck Editor");
    // CreateGrid gives the three grids the same columns, so what differs in one of them has to be
    // set after it. The land grid stands in the narrow card column and gets a title of 800 twips
    // instead of 1500.
    gridCards->hideColumn(CardColumn::Version);
    gridCards->hideColumn(CardColumn::Sb);
    gridBasicLand->SetColumnTwips(CardColumn::CardTitle, kLandTitleTwips);
    txtCard->setReadOnly(true);
    txtCard->setAccessibleName(QString::number(kTextCardText));
    CreateMenu();
    LayOut();

    SetTopMost(*this, true);
    PrepareForm(*this, startup);
    // Keeps the window within a small screen: with 1024 by 700 available, 1100 by 720 becomes 1024
    // by 700.
    resize(kWindowSize.boundedTo(screen()->availableSize()));
    // Centres the window for when no position is stored. On an available area of 1920 by 1040 at
    // the origin, the full-sized window goes to 410, 160.
    move(screen()->availableGeometry().center() - rect().center());
    ApplyFormPosition(*this, startup.Settings.Text(kPositionKey));
    UpdateCardCounts();
    gridCards->setFocus();
}

// The grids must not outlive their models, which as members would go first.
frmSealedEditor::~frmSealedEditor()
{
    // Left to QWidget, the children would be deleted in its own destructor, which runs after
    // m_cards is destroyed.
    qDeleteAll(QList{gridDeckCards, gridCards, gridBasicLand});
}

// Ties a grid to one of the models in m_cards and connects its input. The move key is Delete for
// the deck and Insert for the pool and the lands; Return and a double click move a card from any
// of the three. The grid must not outlive the model passed in.
Grid* frmSealedEditor::CreateGrid(const QString& name, int textId, DeckContents& cards, Qt::Key moveKey)
{
    auto* grid = new Grid(name, cards, this);
    grid->setAccessibleName(QString::number(textId));
    grid->SetMergeCells(true);
    grid->SetEmptyRowShown(true);
    grid->EnableTitleNavigation();
    for (int column = 0; const int twips : kColumnTwips)
        grid->SetColumnTwips(column++, twips);

    const auto move = [this, grid] { MoveSelectedCard(*grid); };
    grid->BindKey(moveKey, move);
    grid->BindKey(Qt::Key_Return, move);
    connect(grid, &Grid::RowDoubleClicked, this, move);
    // Sorting can put another card under the current row, so it refreshes the card just as a new
    // selection does.
    for (const auto changed : {&Grid::SelChange, &Grid::Sorted})
        connect(grid, changed, this, [this, grid] { ShowGridCard(*grid); });
    // Pressing the row that is already current changes no selection, yet the picture may show a
    // card from another grid by then.
    connect(grid, &Grid::RowPressed, this, [this, grid] { ShowGridCard(*grid); });
    connect(grid, &Grid::MenuRequested, this,
            [this, grid](int row, const QPoint& position) { ShowMenu(*grid, row, position); });
    return grid;
}

void frmSealedEditor::CreateMenu()
{
    mnuEdit = Named<QMenu>("mnuEdit", "Edit", this);
    mnuEditCardName = Named<QAction>("mnuEditCardName", "Card name", this);
    mnuEditAdd = Named<QAction>("mnuEditAdd", "Add To Deck (Insert or Enter)", this);
    mnuEditRemove = Named<QAction>("mnuEditRemove", "Remove", this);
    // This entry is only a heading that names the card, so it can't be chosen.
    mnuEditCardName->setEnabled(false);
    mnuEdit->addActions({mnuEditCardName, mnuEditAdd, mnuEditRemove});
    // Both actions do the same thing, as the direction follows from the grid the menu was opened
    // on.
    for (QAction* action : {mnuEditAdd, mnuEditRemove})
        connect(action, &QAction::triggered, this, [this] { MoveSelectedCard(*m_menuGrid); });
}

void frmSealedEditor::LayOut()
{
    QWidget* cmdSelect = Button("cmdSelect", kTextSelect, [this] { cmdSelect_Click(); });
    cmdSelect->setToolTip("Load this deck into Tavrune");
    QWidget* cmdCancel = Button("cmdCancel", kTextCancel, [this] { cmdCancel_Click(); });
    QWidget* cmdAddAll = Button("cmdAddAll", kTextAddAll, [this] {
        m_cards.AddAll();
        UpdateCardCounts();
    });
    QWidget* cmdRemoveAll = Button("cmdRemoveAll", kTextRemoveAll, [this] {
        m_cards.RemoveAll();
        UpdateCardCounts();
    });

    // The picture sets the width of this column.
    auto* cardColumn = new QGridLayout;
    for (QWidget* control : QWidgetList{gridBasicLand, txtCard})
        control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    cardColumn->addWidget(imgCardB, 0, 0, 1, 2);
    cardColumn->addWidget(gridBasicLand, 1, 0, 2, 1);
    cardColumn->addWidget(txtCard, 1, 1);
    cardColumn->addWidget(cmdCancel, 2, 1);
    cardColumn->setColumnStretch(0, 1);
    cardColumn->setColumnStretch(1, 1);
    cardColumn->setRowStretch(1, 1);

    auto* row = new QHBoxLayout(this);
    row->addLayout(
        GridColumn(Captioned<QLabel>("Label1", kTextDeck), lblCount, {cmdRemoveAll, cmdSelect}, gridDeckCards),
        kDeckShare);
    row->addLayout(GridColumn(Captioned<QLabel>("Label2", kTextPool), lblAvailableCount, {cmdAddAll}, gridCards),
                   kPoolShare);
    row->addLayout(cardColumn);
}

// The layouts are made without a parent. The caller must add the result to a layout of the window,
// which then takes ownership and adopts the widgets.
QLayout* frmSealedEditor::GridColumn(QLabel* caption, QLabel* count, const QWidgetList& buttons, Grid* grid)
{
    auto* band = new QHBoxLayout;
    band->addWidget(caption);
    band->addWidget(count);
    band->addStretch();
    for (QWidget* button : buttons)
        band->addWidget(button);

    auto* column = new QVBoxLayout;
    column->addLayout(band);
    column->addWidget(grid);
    return column;
}

QWidget* frmSealedEditor::Button(const QString& name, int textId, const std::function<void()>& action)
{
    auto* button = Captioned<QPushButton>(name, textId);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void frmSealedEditor::ShowGridCard(const Grid& grid)
{
    // When there is no card to show, as in an empty grid, the last picture and text stay.
    if (const clsCardInfo* card = RegisterCard(m_startup, grid.Model().Row(grid.CurrentRow()))) {
        imgCardB->ShowCardPicture(card->CardID);
        txtCard->setPlainText(CardSummary(m_startup, *card));
    }
}

void frmSealedEditor::ShowMenu(Grid& grid, int row, const QPoint& position)
{
    if (row < 0)
        return;
    // popup() returns at once and the action fires later, so the grid has to be remembered until
    // then.
    m_menuGrid = &grid;
    mnuEditCardName->setText(LiteralCaption(grid.Model().Cell(row, CardColumn::CardTitle)));
    mnuEditAdd->setVisible(&grid != gridDeckCards);
    mnuEditRemove->setVisible(&grid == gridDeckCards);
    mnuEdit->popup(position);
}

void frmSealedEditor::MoveSelectedCard(Grid& source)
{
    // The model tells m_cards where the card comes from. Afterwards the current row may hold a
    // different card, which is why the card is shown anew.
    m_cards.MoveCard(source.Model(), source.CurrentRow());
    ShowGridCard(source);
    UpdateCardCounts();
}

void frmSealedEditor::UpdateCardCounts()
{
    // The land stock has no count of its own, so only the deck and the pool are refreshed.
    lblCount->setNum(m_cards.Deck.RowCount());
    lblAvailableCount->setNum(m_cards.Pool.RowCount());
}

void frmSealedEditor::cmdSelect_Click()
{
    if (m_cards.Deck.RowCount() == 0) {
        ShowMessage(this, {m_startup.GetLangText(kTextDeckIsEmpty), {}, QMessageBox::NoIcon});
        return;
    }
    const Message question{
        m_startup.GetLangText(kTextLoadQuestion), {}, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel};
    // A spectator is not asked at all: the first test fails, and control goes on to the refusal
    // below.
    if (m_startup.LocalPlayerIndex >= 0 && ShowMessage(this, question) != QMessageBox::Ok)
        return;
    // The seat may also have been lost while the question was open.
    if (m_startup.LocalPlayerIndex < 0) {
        ShowMessage(this, {m_startup.GetLangText(kTextSpectatorCannotLoad)});
        return;
    }
    // With Qt::WA_DeleteOnClose the deletion waits for the event loop, so m_cards can still supply
    // the ids after this.
    close();
    emit DeckChosen(m_startup.LocalPlayerIndex, m_cards.LibraryIds(), m_cards.SideboardIds());
}

void frmSealedEditor::cmdCancel_Click()
{
    // Sent before closing, with the player's name in the text. Closing by the window's own box
    // sends nothing.
    m_link.Execute(Record("H").Add("T", m_startup.GetLangText(kTextGaveUp, m_startup.Options.PlayerName)));
    close();
}

// A stray click on the close box must not cost the pool. The buttons and the program's exit still close the window.
void frmSealedEditor::closeEvent(QCloseEvent* event)
{
    // spontaneous() holds for events from the window system, such as the close box, and not for
    // close() called by the buttons. A close event starts out accepted, so the window closes
    // unless it is ignored here.
    if (event->spontaneous() && (m_cards.Deck.RowCount() > 1 || m_cards.Pool.RowCount() > 1))
        event->ignore();
    else if (!isMinimized())
        m_startup.Settings.SetText(kPositionKey, FormPositionText(*this));
}

} // namespace game
