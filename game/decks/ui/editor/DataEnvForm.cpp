/*
 * Creates the controls of the deck editor, lays them out and decides which of those that share a
 * place are visible. The Build functions make four fixed blocks, which Arrange places in m_areas
 * together with the result area, either side by side or stacked; the card column stays at the
 * right. ShareHeight then derives the grids' heights from the window's height and runs again on a
 * resize, a new arrangement or new fonts. ShowSearch, ShowResults and ShowDeckInfo switch the
 * result pages and the search panel together and look after the focus.
 */
#include "game/decks/ui/editor/DataEnvForm.h"

#include "game/decks/DeckEditor.h"
#include "game/decks/ui/CardPictureBox.h"
#include "game/decks/ui/Compact.h"
#include "game/decks/ui/editor/DeckInfoPanel.h"
#include "game/decks/ui/search/SearchPanel.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Grid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedLayout>

#include <algorithm>

namespace game {
namespace {

// Text ids, set as accessible names in digits, just as CompactButton turns its id into a caption.
constexpr int kDeckListName = 22506;
constexpr int kDeckCardsName = 22507;
constexpr int kResultsName = 22508;
constexpr int kCardTextName = 22509;

// The label stays empty until CardView fills it in.
QLabel* Counter(const QString& name, const QString& toolTip = {})
{
    auto* counter = Named<QLabel>(name);
    counter->setToolTip(toolTip);
    counter->setAlignment(Qt::AlignCenter);
    return counter;
}

// Fills a strip two rows high from left to right: a column is one tall control or two on top of each other.
void AddColumns(QGridLayout& strip, const QList<QWidgetList>& columns)
{
    int column = 0;
    // With {{a}, {b, c}}, a covers both rows of column 0, while b and c lie in rows 0 and 1 of
    // column 1. An empty list still uses up a column and so leaves a gap.
    for (const QWidgetList& controls : columns) {
        int row = 0;
        for (QWidget* control : controls) {
            // A push button has a fixed height by default; this policy lets a single control grow
            // over both rows.
            control->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            strip.addWidget(control, row++, column, controls.size() == 1 ? 2 : 1, 1);
        }
        ++column;
    }
}

} // namespace

// Members are initialised in the order of their declaration, so the controls must stay declared
// before the blocks, whose Build functions already use them. The controls start without a parent
// and get one, and with it an owner, when their layout belongs to a widget.
DataEnvForm::DataEnvForm(Startup& startup, DeckEditor& editor, QWidget* parent)
    : QWidget(parent)
    , cmdSelect(new CompactButton("cmdSelect", 2064, "Load this deck into Tavrune"))
    , cmdNew(new CompactButton("cmdNew", 2047, "Create a new deck"))
    , cmdDelete(new CompactButton("cmdDelete", 2046, "Delete selected deck"))
    , cmdImport(new CompactButton("cmdImport", 22512))
    , cmdExport(new CompactButton("cmdExport", 22513))
    , cmdInfo(new CompactButton("cmdInfo", 2060, "Show deck information"))
    , cmdTheme(new CompactButton("cmdTheme", 2040, "Show deck information"))
    , cmdSave(new CompactButton("cmdSave", 2038, "Save deck"))
    , cmdClose(new CompactButton("cmdClose", 2043, "Close Deck Editor"))
    , cmdSearch(new CompactButton("cmdSearch", 2061, "Search for cards"))
    , cmdCreateSpoiler(new CompactButton("cmdCreateSpoiler", 22514))
    , cmdAddAll(new CompactButton("cmdAddAll", 2039, "Add all cards in search results to the selected deck"))
    , cmdDEMode(new CompactButton("cmdDEMode", 2087))
    , cmdColumnDefault(new CompactButton("cmdColumnDefault", 7009, "Default size to columns"))
    , cmdDeck(new CompactButton("cmdDeck", 2048, "Show Deck"))
    , cmdOwned(new CompactButton("cmdOwned", 2049, "Show Owned Cards"))
    , lblNumberOwned(Counter("lblNumberOwned"))
    , lblCardsInSearchText(Counter("lblCardsInSearchText"))
    , lblCount(Counter("lblCount", "Card Total/Sideboard"))
    , lblCardCount(Counter("lblCardCount", "Individual Card Total/Owned/Owned of Version"))
    , gridDecks(new Grid("gridDecks", editor.Decks()))
    , gridDeckCards(new Grid("gridDeckCards", editor.Contents()))
    , gridCards(new Grid("gridCards", CardRowHeaders()))
    , fraDeckInfo(new DeckInfoPanel(startup, editor))
    , imgCardB(new CardPictureBox(startup))
    , lblCard3(Named<QPlainTextEdit>("lblCard3"))
    , fraSearch(new SearchPanel(startup))
    , m_startup(startup)
    , m_areas(CompactLayout<QGridLayout>())
    , m_deckButtons(BuildDeckButtons())
    , m_cardStrip(BuildCardStrip())
    , m_deckColumn(BuildDeckColumn())
    , m_resultArea(new QWidget)
    , m_resultPages(new QStackedLayout(m_resultArea))
    , m_cardColumn(BuildCardColumn())
{
    cmdDEMode->setCheckable(true);
    SetUpGrids();
    // The first page added becomes the current one, so the editor starts with the result grid.
    m_resultPages->addWidget(gridCards);
    m_resultPages->addWidget(fraDeckInfo);
    // The size hints of the pages are ignored, so turning from one page to the other does not
    // shift the areas around them.
    m_resultArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* all = CompactLayout<QHBoxLayout>(this, kCompactMargin);
    all->setSpacing(kCompactMargin);
    m_areas->setSpacing(kCompactMargin);
    all->addLayout(m_areas, 1);
    Arrange(m_mode);
    all->addWidget(m_cardColumn);
    ShowSearchPanel(true);
}

void DataEnvForm::SetUpGrids()
{
    gridDecks->setAccessibleName(QString::number(kDeckListName));
    gridDeckCards->setAccessibleName(QString::number(kDeckCardsName));
    gridCards->setAccessibleName(QString::number(kResultsName));
    for (Grid* grid : {gridDecks, gridDeckCards, gridCards}) {
        // A grid with many wide columns must not force the window to grow, so its width hint is
        // ignored.
        grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid->SetScreenScale(m_startup.Screen.ScreenScale);
        grid->EnableTitleNavigation();
    }
    for (Grid* grid : {gridDeckCards, gridCards}) {
        grid->SetMergeCells(true);
        grid->SetEmptyRowShown(true);
        // Entering a grid of cards replaces the search panel with the card's text. The deck list
        // is left out, as its rows are decks.
        connect(grid, &Grid::FocusReceived, this, [this] { ShowSearchPanel(false); });
    }
}

QWidget* DataEnvForm::BuildDeckButtons()
{
    auto* strip = new QWidget;
    AddColumns(*CompactLayout<QGridLayout>(strip),
               {{cmdSelect}, {cmdNew, cmdDelete}, {cmdImport, cmdExport}, {cmdInfo, cmdTheme}, {cmdSave, cmdClose}});
    return strip;
}

QWidget* DataEnvForm::BuildCardStrip()
{
    auto* strip = new QWidget;
    auto* grid = CompactLayout<QGridLayout>(strip);
    auto* lblNumberOwnedLabel = Captioned<QLabel>("lblNumberOwnedLabel", 22503);
    auto* lblCardsInSearch = Captioned<QLabel>("lblCardsInSearch", 5075);
    lblNumberOwnedLabel->setIndent(kCompactMargin);
    lblCardsInSearch->setIndent(kCompactMargin);
    AddColumns(*grid, {{cmdSearch},
                       {cmdCreateSpoiler, cmdAddAll},
                       {lblNumberOwnedLabel, lblCardsInSearch},
                       {lblNumberOwned, lblCardsInSearchText},
                       {},
                       {cmdDEMode, cmdColumnDefault}});
    // One share for each column above, in the same order. The fifth belongs to the empty column,
    // which takes about 2 parts of 13 as a gap.
    const int shares[] = {3, 2, 3, 1, 2, 2};
    int column = 0;
    for (const int share : shares)
        grid->setColumnStretch(column++, share);
    return strip;
}

QWidget* DataEnvForm::BuildDeckColumn()
{
    auto* views = CompactLayout<QHBoxLayout>();
    for (QWidget* control : QWidgetList{cmdDeck, cmdOwned, lblCount, lblCardCount})
        views->addWidget(control, 1);

    auto* column = new QWidget;
    auto* layout = CompactLayout<QVBoxLayout>(column);
    // No stretch here: ShareHeight fixes the height of the deck list, and the deck's cards take
    // what is left.
    layout->addWidget(gridDecks);
    layout->addLayout(views);
    layout->addWidget(gridDeckCards, 1);
    return column;
}

QWidget* DataEnvForm::BuildCardColumn()
{
    lblCard3->setReadOnly(true);
    lblCard3->setAccessibleName(QString::number(kCardTextName));
    lblCard3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Keeps a quarter of the picture's height for the text: 100 pixels under a picture of at most
    // 400.
    lblCard3->setMinimumHeight(imgCardB->maximumHeight() / 4);

    // Where the search panel does not fit below the picture, the picture gives way.
    auto* column = new QWidget;
    auto* layout = CompactLayout<QVBoxLayout>(column);
    layout->addWidget(imgCardB, 0, Qt::AlignHCenter);
    layout->addWidget(lblCard3, 1);
    // The text and the search panel have equal stretch, but only one of them is visible at a time
    // and gets the whole space.
    layout->addWidget(fraSearch, 1);
    return column;
}

void DataEnvForm::Arrange(EditorMode mode)
{
    // Must be set before ShareHeight runs at the end, which reads the mode from here.
    m_mode = mode;
    const bool stacked = mode == EditorMode::Stacked;
    // The areas leave their old cells before they get new ones. On the first call none is in the
    // layout yet, and nothing is removed.
    for (QWidget* area : {m_deckButtons, m_cardStrip, m_deckColumn, m_resultArea})
        m_areas->removeWidget(area);

    m_areas->addWidget(m_deckButtons, 0, 0);
    m_areas->addWidget(m_cardStrip, 0, 1);
    if (stacked) {
        // Both areas span the two columns, while the strips above them stay side by side.
        m_areas->addWidget(m_deckColumn, 1, 0, 1, 2);
        m_areas->addWidget(m_resultArea, 2, 0, 1, 2);
    } else {
        m_areas->addWidget(m_deckColumn, 1, 0);
        m_areas->addWidget(m_resultArea, 1, 1);
    }
    m_areas->setColumnStretch(0, 2);
    m_areas->setColumnStretch(1, 3);
    // The layout remembers stretch factors, so both rows are set in either mode; otherwise row 2
    // would go on claiming height after a return to columns. When stacked, row 1 needs none
    // because its grids have fixed heights.
    m_areas->setRowStretch(1, stacked ? 0 : 1);
    m_areas->setRowStretch(2, stacked ? 1 : 0);
    fraDeckInfo->SetTwoColumns(stacked);
    ShareHeight();
}

void DataEnvForm::FitControls()
{
    // The wider of the two decides: a picture of 300 and a search panel of 340 give a column of
    // 340.
    m_cardColumn->setFixedWidth(std::max(imgCardB->maximumWidth(), fraSearch->FullWidth()));
    // New fonts change the height of the button strip, from which the grids' heights are worked
    // out.
    ShareHeight();
}

// The deck list ends at a third of the window, or at a sixth with the deck's cards taking a third below it.
void DataEnvForm::ShareHeight()
{
    // The space above the deck list. In a window 900 high with a strip of 50 and margins of 4 it
    // is 58. In columns the list gets 900 / 3 - 58 = 242 and ends at 300; stacked it gets 900 / 6
    // - 58 = 92 and ends at 150.
    const int top = m_deckButtons->sizeHint().height() + 2 * kCompactMargin;
    // In a very low window the share is smaller than the strip, and a height must not be negative:
    // 150 / 3 - 58 becomes 0.
    const auto downTo = [&](int share) { return std::max(0, height() / share - top); };
    if (m_mode == EditorMode::Stacked) {
        gridDecks->setFixedHeight(downTo(6));
        gridDeckCards->setFixedHeight(downTo(3));
    } else {
        gridDecks->setFixedHeight(downTo(3));
        // Undoes the fixed height of the stacked mode, which had set both the minimum and the
        // maximum.
        gridDeckCards->setMinimumHeight(0);
        gridDeckCards->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void DataEnvForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ShareHeight();
}

void DataEnvForm::ShowSearchPanel(bool shown)
{
    lblCard3->setHidden(shown);
    fraSearch->setHidden(!shown);
}

void DataEnvForm::ShowSearch()
{
    m_resultPages->setCurrentWidget(gridCards);
    // Comes after the page change: if that hands the focus to the result grid, FocusReceived hides
    // the search panel, and this shows it again. The keyword box can take the focus only once its
    // panel is visible.
    ShowSearchPanel(true);
    fraSearch->FocusKeyword();
}

void DataEnvForm::ShowResults()
{
    m_resultPages->setCurrentWidget(gridCards);
    gridCards->GridSelectFullRow(0);
    // The grid takes the focus before the search panel disappears, so that hiding the panel does
    // not send it elsewhere.
    gridCards->setFocus();
    // Needed as well as FocusReceived, since a grid that already has the focus does not receive it
    // again.
    ShowSearchPanel(false);
}

// The deck list is on show in both arrangements, so it can take over the focus from the search
// panel and the result grid, which both disappear here.
void DataEnvForm::ShowDeckInfo()
{
    // Or the focus would wander to whichever control comes next.
    if (fraSearch->isAncestorOf(focusWidget()) || gridCards->hasFocus())
        gridDecks->setFocus();
    m_resultPages->setCurrentWidget(fraDeckInfo);
    ShowSearchPanel(false);
}

} // namespace game
