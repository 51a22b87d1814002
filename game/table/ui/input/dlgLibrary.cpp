/*
 * Shows the cards of one pile in a list and sends records that move the selected card elsewhere,
 * by button or by drag. ViewZoneCards checks the rights, asks for a count and checks again; Open
 * then stores seat, zone and count, on which all later steps rest. The list is refilled from the
 * table's pile whenever that changes, so it holds no cards of its own. With a limited count, each
 * move has to keep cards that were not shown from sliding into view. Closing through done() tells
 * the others, while a plain hide() does not.
 */
#include "game/table/ui/input/dlgLibrary.h"

#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Theming.h"
#include "game/table/Table.h"
#include "game/table/ui/input/TableDrag.h"
#include "platform/Numbers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace game {

namespace {

constexpr int kHowManyText = 10018;
constexpr int kViewsPileText = 9138;
constexpr int kViewsTopText = 9139;
constexpr int kStopsViewingPileText = 9100;
constexpr int kStopsViewingTopText = 9099;
constexpr int kToLibraryText = 2083;
constexpr int kToTopText = 1100;
constexpr int kToBottomText = 1101;
constexpr int kListName = 21506;

// A depth is the number of cards left above the moved one; the last entry of the box stands for the bottom.
constexpr int kFirstDepthText = 7013;
// The box has the entries 0 to 5 with the texts 7013 to 7018, and the index of an entry is used
// directly as the depth.
constexpr int kBottomDepth = 5;

// QList::mid also takes -1 as "up to the end", so FillZoneViewer needs no special case for a whole
// pile.
constexpr int kWholePile = -1;
constexpr QSize kStartSize(400, 380);
constexpr int kEdgeGap = 12;
constexpr int kTitleColumn = 1;

struct MoveButton {
    const char* Name;
    int TextId;
    Zone Target;
};

constexpr MoveButton kMoveButtons[] = {
    {"cmdDraw", 2084, Zone::Hand},
    {"cmdToGraveyard", 2082, Zone::Graveyard},
    {"cmdToRemoved", 2079, Zone::Removed},
    {"cmdToTempStack", 2080, Zone::TempStack},
    {"cmdToSideboard", 2078, Zone::Sideboard},
    {"cmdToLibrary", kToLibraryText, Zone::Library},
};

/// Where the cards of a pile may be sent by its owner, and by anybody else who gets to see it.
struct Moves {
    QList<Zone> Own;
    QList<Zone> Foreign;
};

// An empty list hides all the move buttons and the depth box, as for somebody else's graveyard.
const QMap<Zone, Moves> kMoves = {
    {Zone::Library,
     {{Zone::Hand, Zone::Graveyard, Zone::Library, Zone::Removed, Zone::TempStack, Zone::Sideboard},
      {Zone::Graveyard, Zone::Removed, Zone::TempStack}}},
    {Zone::Graveyard, {{Zone::Hand, Zone::Library, Zone::Removed, Zone::TempStack}, {}}},
    {Zone::Hand, {{Zone::Graveyard, Zone::Library, Zone::Removed, Zone::TempStack}, {}}},
    {Zone::Removed, {{Zone::Hand, Zone::Graveyard, Zone::Library, Zone::TempStack}, {}}},
    {Zone::Sideboard, {{Zone::Library, Zone::TempStack}, {}}},
    {Zone::TempStack, {{Zone::Hand, Zone::Graveyard, Zone::Library, Zone::Removed}, {Zone::Graveyard, Zone::Removed}}},
};

} // namespace

dlgLibrary::dlgLibrary(Startup& startup, const Table& table, SessionLink& link, TableDrag& drag, QWidget* parent)
    : QDialog(parent)
    , m_startup(startup)
    , m_table(table)
    , m_link(link)
    , m_drag(drag)
{
    setObjectName("dlgLibrary");
    CreateList();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstLibrary, 1);
    layout->addLayout(CreateButtons());
    resize(kStartSize);
    SetTopMost(*this, true);

    connect(&table, &Table::PileChanged, this, [this](int seat, Zone zone) {
        if (!isVisible() || seat != m_seat || zone != m_zone)
            return;
        // A pile that may still be browsed is just listed anew, including after moves made from
        // this window.
        if (m_table.MayBrowse(seat, zone)) {
            FillZoneViewer();
            return;
        }
        // A pile that is no longer revealed is neither followed nor moved from here. The table is in mid-change, so
        // the viewer closes, and says so, once the record has been dealt with.
        setEnabled(false);
        QMetaObject::invokeMethod(this, &dlgLibrary::reject, Qt::QueuedConnection);
    });
    // Titles and costs in the list come from the card information, so they are read again when it
    // changes.
    connect(&table, &Table::CardInfoChanged, this, [this] {
        if (isVisible())
            FillZoneViewer();
    });
    // The pile, or the rights with which it was opened, are gone. Nobody is told: the table is in mid-change.
    connect(&table, &Table::SeatUnloaded, this, [this](int seat) {
        if (seat == m_seat)
            hide();
    });
    // hide() goes past done(), which would announce the end of the viewing. The rights are
    // compared with those stored by Open, since the buttons on offer were chosen by them.
    connect(&table, &Table::EverythingChanged, this, [this] {
        if (m_own != m_table.HasControl(m_seat) || !m_table.MayBrowse(m_seat, m_zone))
            hide();
    });
}

void dlgLibrary::CreateList()
{
    lstLibrary = Named<QTreeWidget>("lstLibrary");
    lstLibrary->setAccessibleName(m_startup.GetLangText(kListName));
    lstLibrary->setColumnCount(kTitleColumn + 1);
    lstLibrary->setHeaderHidden(true);
    lstLibrary->setRootIsDecorated(false);
    lstLibrary->setUniformRowHeights(true);
    lstLibrary->setAllColumnsShowFocus(true);
    lstLibrary->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The viewport gets the list's mouse events, and the filter sees them before the list does.
    lstLibrary->viewport()->installEventFilter(this);

    const auto showSelected = [this] {
        if (const int cardId = SelectedCardId())
            emit CardSelected(cardId);
    };
    // A change of the current row covers the keyboard and Select(). The press is needed too, since
    // a click on the row that is already current changes nothing, yet should show its card again.
    connect(lstLibrary, &QTreeWidget::currentItemChanged, this, showSelected);
    connect(lstLibrary, &QTreeWidget::itemPressed, this, showSelected);
}

QLayout* dlgLibrary::CreateButtons()
{
    auto* column = new QVBoxLayout;
    const auto button = [&](const QString& name, int textId, auto action) {
        auto* created = Named<QPushButton>(name, m_startup.GetLangText(textId));
        // Otherwise the Enter key could press a button of the dialog and move a card unasked.
        created->setAutoDefault(false);
        connect(created, &QPushButton::clicked, this, action);
        column->addWidget(created);
        return created;
    };
    for (const MoveButton& move : kMoveButtons) {
        // The target is copied because the loop variable is gone by the time of the click. The
        // depth box is created further down, which works since it is read only on a click.
        m_moveButtons[move.Target] = button(move.Name, move.TextId, [this, target = move.Target] {
            MoveSelectedCard(target, cmbMoveTo->currentIndex());
        });
    }
    // This button ignores the depth box.
    cmdToBottom = button("cmdToBottom", kToBottomText, [this] { MoveSelectedCard(Zone::Library, kBottomDepth); });

    Label1 = Captioned<QLabel>("Label1", 5098);
    cmbMoveTo = Named<QComboBox>("cmbMoveTo");
    for (int depth = 0; depth <= kBottomDepth; ++depth)
        cmbMoveTo->addItem(m_startup.GetLangText(kFirstDepthText + depth));
    Label1->setBuddy(cmbMoveTo);
    column->addWidget(Label1);
    column->addWidget(cmbMoveTo);
    column->addStretch();

    button("cmdShowInfo", 2077, [this] {
        if (const int cardId = SelectedCardId())
            emit CardInfoRequested(cardId);
    });
    button("cmdCancelButton", 2076, [this] { reject(); });
    return column;
}

void dlgLibrary::ViewZoneCards(int seat, Zone zone)
{
    // Kept from before the question, to be compared with the rights after it.
    const bool own = m_table.HasControl(seat);
    if (!m_table.MayBrowse(seat, zone))
        return;

    // The seat may be left, and even taken again, while the question is open.
    bool vacated = false;
    // The connection lives as long as this object, so it ends with the function and never writes
    // to a `vacated` that is gone.
    const QObject question;
    connect(&m_table, &Table::SeatUnloaded, &question, [&](int left) { vacated |= left == seat; });
    const int count = AskCount(seat, zone);
    if (count > 0 && !vacated && own == m_table.HasControl(seat) && m_table.MayBrowse(seat, zone))
        Open(seat, zone, count);
}

// Returns 0 for an empty pile without asking. A number above the size of the pile brings the
// question back: with 40 cards, 41 is asked again and 12 is taken. The limit is the size at the
// time of asking, though the pile may change meanwhile. A cancelled question is read as an empty
// text.
int dlgLibrary::AskCount(int seat, Zone zone)
{
    const clsDeck& pile = *m_table.Pile(seat, zone);
    const int most = pile.GetCount();
    const Question question = {
        .Text = m_startup.GetLangText(kHowManyText, m_startup.LocalizeZoneName(pile.GetName()).toLower(), most),
        .Default = QString::number(most)};
    while (most > 0) {
        const double answer = LeadingNumber(AskText(parentWidget(), question).value_or(QString()));
        if (answer <= most)
            return RoundHalfEven(answer);
    }
    return 0;
}

void dlgLibrary::Open(int seat, Zone zone, int count)
{
    m_seat = seat;
    m_zone = zone;
    m_own = m_table.HasControl(seat);
    // The count is compared with the pile as it is now. If 40 was answered and the pile has since
    // grown to 41, only the top 40 are shown. A whole pile is stored as such, so that the list
    // grows with it.
    m_deckCount = count == Deck()->GetCount() ? kWholePile : count;
    // A viewer that is already open and switches to another pile keeps its chosen depth.
    if (!isVisible()) {
        cmbMoveTo->setCurrentIndex(0);
        PrepareForm(*this, m_startup);
    }
    // Qt sets this attribute once the window has been moved, by the user or by move(), so later
    // openings leave it where it is.
    if (!testAttribute(Qt::WA_Moved))
        MoveAside();
    OfferMoves();
    // The viewer may have been disabled when its former pile was no longer revealed.
    setEnabled(true);

    const QString name = m_startup.LocalizeZoneName(Deck()->GetName());
    setWindowTitle(m_deckCount == kWholePile ? name : QString("%1 (top %2)").arg(name).arg(count));
    // The list is filled with its signals blocked; it is Select(0) that makes the first card known
    // through CardSelected.
    FillZoneViewer();
    Announce(kViewsPileText, kViewsTopText, "viewing");
    Select(0);
    BringUp(*this);
}

void dlgLibrary::MoveAside()
{
    // In the middle it would cover the very place to which its cards are dragged.
    const QRect table = parentWidget()->window()->geometry();
    // Just inside the right edge, halfway down: with the edge at 1899 and a width of 400, x is
    // 1899 - 400 - 12 = 1487.
    move(table.right() - width() - kEdgeGap, table.center().y() - height() / 2);
}

void dlgLibrary::OfferMoves()
{
    const QList<Zone> targets = m_own ? kMoves[m_zone].Own : kMoves[m_zone].Foreign;
    for (const auto& [target, button] : m_moveButtons.asKeyValueRange())
        button->setVisible(targets.contains(target));
    Label1->setVisible(!targets.isEmpty());
    cmbMoveTo->setVisible(!targets.isEmpty());

    // Within the user's own library a move only changes the position, so the library button speaks
    // of the top and a second one offers the bottom.
    const bool ownLibrary = m_own && m_zone == Zone::Library;
    m_moveButtons[Zone::Library]->setText(m_startup.GetLangText(ownLibrary ? kToTopText : kToLibraryText));
    cmdToBottom->setVisible(ownLibrary);
    // Cards can be dragged out of the user's own library and graveyard only; elsewhere the event
    // filter leaves the mouse to the list.
    dragOn = ownLibrary || (m_own && m_zone == Zone::Graveyard);
}

void dlgLibrary::FillZoneViewer()
{
    // Somebody else's move must neither lose the user's place nor take over the big card view.
    const QSignalBlocker quiet(lstLibrary);
    // The place is remembered by card number, since the same card may now be in another row.
    const int selected = lstLibrary->currentItem() ? lstLibrary->currentItem()->data(0, Qt::UserRole).toInt() : 0;
    const QList<CardPtr> cards = Deck() ? Deck()->Cards().mid(0, m_deckCount) : QList<CardPtr>();

    // Rows are reused and only the surplus is deleted, from the first one too many: going from 10
    // cards to 9 deletes row 9.
    while (lstLibrary->topLevelItemCount() > cards.size())
        delete lstLibrary->topLevelItem(int(cards.size()));
    // If the selected card has left, nothing stays selected, rather than whichever card has taken
    // its row.
    lstLibrary->setCurrentItem(nullptr);
    for (int row = 0; row < cards.size(); ++row) {
        const clsCard& card = *cards[row];
        const clsCardInfo* info = m_startup.GetCardInfo(card.GetID());
        QTreeWidgetItem* item = lstLibrary->topLevelItem(row);
        if (!item)
            item = new QTreeWidgetItem(lstLibrary);
        item->setText(0, info ? info->CastingCost : QString());
        item->setText(kTitleColumn, m_table.GetCardTitle(card));
        item->setData(0, Qt::UserRole, card.GetCardNumber());
        if (card.GetCardNumber() == selected)
            lstLibrary->setCurrentItem(item);
    }
}

void dlgLibrary::Select(int row)
{
    // Cleared first so that the change is signalled even for the same row, which may hold another
    // card after a move. A row past the end becomes the last one: with rows 0 to 3 left, 4 selects
    // 3. An empty list yields no item and so no selection.
    lstLibrary->setCurrentItem(nullptr);
    lstLibrary->setCurrentItem(lstLibrary->topLevelItem(std::min(row, lstLibrary->topLevelItemCount() - 1)));
}

int dlgLibrary::SelectedRow() const
{
    // Without a current item the index is invalid and its row is -1.
    return lstLibrary->currentIndex().row();
}

int dlgLibrary::SelectedCardId() const
{
    // Rows count from 0, pile positions from 1.
    return Deck() ? Deck()->GetCard(SelectedRow() + 1) : 0;
}

void dlgLibrary::MoveSelectedCard(Zone target, int depth)
{
    const int row = SelectedRow();
    if (row < 0 || !Deck())
        return;
    if (target == Zone::TempStack)
        m_link.Execute(Record("SHOWTEMPSTACK").Add("I", m_seat));

    // No card that the user has not been shown may move up into the list.
    const bool staysListed = target == m_zone && depth != kBottomDepth && depth < m_deckCount;
    if (m_deckCount != kWholePile && Deck()->GetCount() > m_deckCount && !staysListed)
        --m_deckCount;

    Record move = Record("M").Add("F", Deck()->GetName().toUpper()).Add("T", ZoneKeyword(target));
    // The position in the pile counts from 1. The bottom is sent as B and a depth as TI; depth 0
    // sends neither.
    move.Add("P", m_seat).Add("S", m_seat).Add("I", row + 1);
    if (depth == kBottomDepth)
        move.Add("B", 1);
    else if (depth > 0)
        move.Add("TI", depth);
    m_link.Execute(move);
    AfterMove(row);
}

void dlgLibrary::AfterMove(int row)
{
    // A limited view that has used up its count closes, and with it goes the announcement. A whole
    // pile is stored as -1, so it stays open even when it is empty.
    FillZoneViewer();
    if (m_deckCount == 0)
        reject();
    else
        Select(row);
}

bool dlgLibrary::event(QEvent* event)
{
    // On top it could cover a question, and could not be closed until that is answered.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        SetTopMost(*this, event->type() == QEvent::WindowUnblocked);
    // A card that is being dragged out would be left hanging over the table.
    if (event->type() == QEvent::Hide)
        m_drag.Cancel();
    return QDialog::event(event);
}

bool dlgLibrary::eventFilter(QObject* watched, QEvent* event)
{
    // Stays null for other widgets, for events that are not of the mouse, and for piles that
    // cannot be dragged from.
    const auto* mouse = watched == lstLibrary->viewport() && dragOn ? dynamic_cast<QMouseEvent*>(event) : nullptr;
    if (!mouse)
        return QDialog::eventFilter(watched, event);

    if (mouse->type() == QEvent::MouseMove) {
        // Kept from the list, which would move its selection along with the pointer.
        m_drag.Move(mouse->globalPosition());
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        m_drag.Cancel();
    else if (mouse->type() == QEvent::MouseButtonRelease)
        ReleaseList(*mouse);
    else
        PressList(*mouse);
    // The list still gets presses and releases, so a press selects the row as usual.
    return false;
}

void dlgLibrary::PressList(const QMouseEvent& event)
{
    // The list has not handled this press yet, so its current item may still be the former one.
    // The card is therefore taken from under the pointer, and named by number, as rows may shift
    // before the drop.
    const QTreeWidgetItem* item = lstLibrary->itemAt(event.position().toPoint());
    if (!item)
        return m_drag.Cancel();
    m_drag.Press({.Source = {Control::lstLibrary, m_seat},
                  .Modifiers = TableDrag::ModifierMask(event.modifiers()),
                  .ListedCard = item->data(0, Qt::UserRole).toInt(),
                  .ViewedPile = m_zone},
                 event.globalPosition());
}

void dlgLibrary::ReleaseList(const QMouseEvent& event)
{
    // A release over the viewer, title bar included, is no drop; the table may lie beneath it.
    if (frameGeometry().contains(event.globalPosition().toPoint()))
        return m_drag.Cancel();
    // Read before the drop, since a refill caused by it can clear the selection.
    const int row = SelectedRow();
    if (!m_drag.Drop(event.globalPosition()))
        return;
    if (m_deckCount != kWholePile)
        --m_deckCount;
    AfterMove(row);
}

void dlgLibrary::done(int result)
{
    // Has to be read first, because QDialog::done() hides the window. A queued reject() that
    // arrives after the viewer was hidden then announces nothing.
    const bool wasOpen = isVisible();
    QDialog::done(result);
    if (wasOpen && Deck())
        Announce(kStopsViewingPileText, kStopsViewingTopText, "stopped viewing");
}

void dlgLibrary::Announce(int wholePileText, int topCardsText, const QString& english)
{
    // The two texts take their values in different orders, with the count second in the one for
    // top cards. All values are filled in by one arg() call, so a percent sign in a name is not
    // taken for a placeholder.
    const QString name = m_startup.GetLocalName();
    const QString whose = m_startup.GetPossessiveName(m_seat);
    const QString pile = Deck()->GetName().toLower();
    const QString count = QString::number(m_deckCount);
    if (m_deckCount == kWholePile)
        SendLangMessage(m_startup, m_link, wholePileText, {name, whose, pile},
                        QString("*%1 %2 %3 %4").arg(name, english, whose, pile));
    else
        SendLangMessage(m_startup, m_link, topCardsText, {name, count, whose, pile},
                        QString("*%1 %2 the top %3 cards in %4 %5").arg(name, english, count, whose, pile));
}

const clsDeck* dlgLibrary::Deck() const
{
    // Looked up on each call rather than kept, since the pile can go away while the viewer exists;
    // hence the tests for null around it.
    return m_table.Pile(m_seat, m_zone);
}

} // namespace game
