/*
 * Shows a GridModel as a table that paints its own cells, steers its selection and tells its owner
 * by signals what the user does. Both constructors end in SetUp, which ties model, painter and
 * view together. Clicks, letter keys, focus and row removal all select through GridSelectRow, and
 * currentChanged turns a new row into SelChange. Merged cells and the empty row exist only in the
 * painting, never in the model, so switching them needs no more than a repaint.
 */
#include "game/foundation/ui/Grid.h"

#include "platform/Units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace game {
namespace {

constexpr int kRowHeight = 16;
constexpr int kCellPadding = 2;
constexpr int kNarrowColumn = 48;
constexpr int kLineAlpha = 64;
// Faint enough to read as one cell, and yet its rows can be counted.
constexpr int kMergedLineAlpha = 12;
constexpr int kTitleColumn = 1;
constexpr int kLastSortColumn = 3;
constexpr int kWheelStepsPerPage = 4;

int ColumnPixels(int twips)
{
    // However few twips are given, a shown column keeps at least one pixel.
    return std::max(1, TwipsToPixels(twips));
}

// Its base, with a line on its right and at its bottom.
void PaintCell(QPainter& painter, const QRect& cell, const QColor& base, QColor line, int bottomAlpha)
{
    painter.fillRect(cell, base);
    line.setAlpha(kLineAlpha);
    painter.fillRect(cell.right(), cell.top(), 1, cell.height(), line);
    line.setAlpha(bottomAlpha);
    // One pixel short of the right edge: both lines are translucent, and the corner would come out
    // darker if they crossed.
    painter.fillRect(cell.left(), cell.bottom(), cell.width() - 1, 1, line);
}

// Paints cells and lines itself: spans would cost a pass over every row after each change.
class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(Grid& grid)
        : QStyledItemDelegate(&grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QColor ink = option.palette.color(QPalette::Text);
        // The line at the bottom lies between this cell and the next, so the next row is asked.
        // Past the last row the answer is no, which gives a full line.
        const bool mergedBelow = m_grid.IsMergedWithAbove(index.row() + 1, index.column());
        PaintCell(*painter, option.rect, selected ? m_grid.SelectionColor() : option.palette.color(QPalette::Base), ink,
                  mergedBelow ? kMergedLineAlpha : kLineAlpha);

        // A merged cell keeps its text in sight however far it reaches.
        if (selected || index.row() == m_grid.TopRow() || !m_grid.IsMergedWithAbove(index.row(), index.column()))
            PaintText(*painter, option, index.data().toString(), selected ? QColor(Qt::white) : ink);
    }

private:
    static void PaintText(QPainter& painter, const QStyleOptionViewItem& option, const QString& text, QColor ink)
    {
        // The pixel left out at the bottom belongs to the line that PaintCell drew.
        const QRect room = option.rect.adjusted(kCellPadding, 0, -kCellPadding, -1);
        if (room.width() <= 0)
            return;
        painter.setPen(ink);
        painter.setFont(option.font);
        // In a narrow column the dots would leave no room for the text.
        const bool narrow = room.width() < kNarrowColumn;
        // Line breaks in the text become blanks, as a row has room for one line. Text that is not
        // shortened with dots is clipped at the edge of the room.
        painter.drawText(
            room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            option.fontMetrics.elidedText(text.simplified(), narrow ? Qt::ElideNone : Qt::ElideRight, room.width()));
    }

    Grid& m_grid;
};

} // namespace

// The model made here is a child of the grid and goes with it.
Grid::Grid(const QString& name, const QStringList& headers, QWidget* parent)
    : QTableView(parent)
    , m_model(new GridModel(headers, this))
{
    SetUp(name);
}

// The grid keeps a pointer to the caller's model without owning it, so the model must last as long
// as the grid is in use.
Grid::Grid(const QString& name, GridModel& model, QWidget* parent)
    : QTableView(parent)
    , m_model(&model)
{
    SetUp(name);
}

void Grid::SetUp(const QString& name)
{
    // Connected ahead of the view's own slots, which move the current row off the rows that go.
    connect(m_model, &GridModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int removedRow) {
        // Reckoned for one row going at a time. With row 5 current, removing row 2 gives 4, and
        // removing row 5 gives 5, the row that moves up into its place. While this is set,
        // currentChanged holds SelChange back.
        m_rowAfterRemoval = CurrentRow() - (removedRow < CurrentRow() ? 1 : 0);
    });
    // A changed cell can join or part its neighbours.
    connect(m_model, &GridModel::dataChanged, viewport(), qOverload<>(&QWidget::update));

    setObjectName(name);
    setModel(m_model);
    connect(m_model, &GridModel::rowsRemoved, this, [this] {
        // Selected before the reset, so a removal never sends SelChange. The limit matters when
        // the last row went; in an empty table it yields -1, and nothing is selected.
        GridSelectRow(std::min(m_rowAfterRemoval.value_or(-1), m_model->RowCount() - 1));
        m_rowAfterRemoval.reset();
    });
    setItemDelegate(new CellPainter(*this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    // TopRow, GridSelectFullRow and wheelEvent take the scroll bar's value for a row number, which
    // is true only when scrolling by item.
    setVerticalScrollMode(ScrollPerItem);
    setTabKeyNavigation(false);
    setShowGrid(false);

    // The style's own minimum would otherwise widen very narrow columns.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowHeight();
}

int Grid::TopRow() const
{
    return verticalScrollBar()->value();
}

void Grid::SetColumnTwips(int column, int twips)
{
    m_columnTwips.insert(column, twips);
    setColumnHidden(column, twips <= 0);
    // A hidden column keeps its earlier pixel width in the header.
    if (twips > 0)
        setColumnWidth(column, ColumnPixels(twips));
}

int Grid::ColumnTwips(int column) const
{
    // A width that the user left alone is not rounded to pixels.
    const int given = m_columnTwips.value(column);
    // A column set to 1000 twips answers 1000 for as long as it has the pixel width that 1000
    // gives. Once dragged to another width, it answers with that width converted back.
    return given > 0 && ColumnPixels(given) == columnWidth(column) ? given : PixelsToTwips(columnWidth(column));
}

void Grid::SetScreenScale(double scale)
{
    m_screenScale = scale;
    FitRowHeight();
}

void Grid::FitRowHeight()
{
    const int textHeight = fontMetrics().height() + 1;
    // At a scale of 1.5 a row is 24 pixels high, or more if the font needs it.
    verticalHeader()->setDefaultSectionSize(std::max(textHeight, qRound(kRowHeight * m_screenScale)));
}

void Grid::SetMergeCells(bool merge)
{
    m_mergeCells = merge;
    viewport()->update();
}

// Merging is not stored anywhere: neighbours are compared when they are painted. Row 0 and rows
// outside the model count as not merged, so a painter may ask about the row after the last.
bool Grid::IsMergedWithAbove(int row, int column) const
{
    // Empty cells merge as well, or each copy of a card would show as an empty box in them.
    return m_mergeCells && row > 0 && row < m_model->RowCount()
           && m_model->Cell(row, column) == m_model->Cell(row - 1, column);
}

void Grid::SetEmptyRowShown(bool shown)
{
    m_emptyRowShown = shown;
    viewport()->update();
}

void Grid::SetSelectionColor(const QColor& color)
{
    m_selectionColor = color;
    viewport()->update();
}

void Grid::EnableTitleNavigation()
{
    m_titleNavigation = true;
    // To be called once per grid; a second connection would make one click sort twice.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Grid::GridSortOnHeaderClick);
}

void Grid::BindKey(QKeyCombination key, std::function<void()> action)
{
    // Bind Key_Return for either Enter key. RunBoundKey turns Key_Enter into it before looking, so
    // an action bound to Key_Enter would not be found.
    m_keys.emplace(key.toCombined(), std::move(action));
}

int Grid::FirstShownColumn() const
{
    // columnAt gives -1 when no column lies at the left edge.
    return std::max(0, columnAt(0));
}

void Grid::GridSelectRow(int row)
{
    // A row that does not exist leaves the selection as it is, so callers may pass the -1 of a
    // click below the last row.
    if (m_model->HasRow(row))
        selectionModel()->setCurrentIndex(m_model->index(row, FirstShownColumn()),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Grid::GridSelectFullRow(int row)
{
    if (!m_model->HasRow(row))
        return;
    // After a change of rows the scroll bar may still have its old range, which would cut the
    // value set next.
    executeDelayedItemsLayout();
    // Near the end the scroll bar stops at its maximum, and the row then stands lower than the
    // top.
    verticalScrollBar()->setValue(row);
    GridSelectRow(row);
}

void Grid::GridJumpToLetter(QChar key, int column)
{
    const int row = RowForLetter(*m_model, column, CurrentRow(), key);
    // Pressing B on row 4, itself a B, and finding row 5 scrolls by one row, so the selection
    // appears to stand still while the list moves. A jump to anywhere else puts the found row at
    // the top.
    const bool stepping = row == CurrentRow() + 1 && CurrentCell(column).startsWith(key, Qt::CaseInsensitive);
    if (stepping) {
        verticalScrollBar()->setValue(TopRow() + 1);
        GridSelectRow(row);
    } else {
        GridSelectFullRow(row);
    }
}

void Grid::GridSortBySelection()
{
    m_model->Sort(kTitleColumn, kLastSortColumn);
}

void Grid::GridSortOnHeaderClick(int column)
{
    // Column 0 sorts by columns 1 to 3 together, the others by themselves. Sorted is sent for
    // header clicks only; a direct call of GridSortBySelection stays silent.
    if (column < kTitleColumn)
        GridSortBySelection();
    else
        m_model->Sort(column, column);
    emit Sorted();
}

QString Grid::Clip() const
{
    QModelIndexList cells = selectedIndexes();
    // With nothing selected, the current cell alone is copied.
    if (cells.isEmpty() && currentIndex().isValid())
        cells = {currentIndex()};
    // Indexes sort by row and then by column, so the cells of each row are joined from left to
    // right whatever order they were selected in.
    std::sort(cells.begin(), cells.end());

    QMap<int, QStringList> rows;
    for (const QModelIndex& cell : std::as_const(cells))
        rows[cell.row()].append(cell.data().toString());
    QStringList lines;
    for (const QStringList& row : std::as_const(rows))
        lines.append(row.join(u'\t'));
    return lines.join(u'\r');
}

void Grid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The row height is measured from the font and has to follow it.
    if (event->type() == QEvent::FontChange)
        FitRowHeight();
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A move to another column of the same row is no change of selection.
    if (!m_rowAfterRemoval && current.row() != previous.row())
        emit SelChange();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Qt can make a cell current when the focus arrives without selecting its row.
    if (selectionMode() == SingleSelection && !selectionModel()->hasSelection())
        GridSelectRow(CurrentRow());
    emit Activated();
    // Coming back from a menu or another window is no move within this one.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit FocusReceived();
}

bool Grid::RunBoundKey(const QKeyEvent& event)
{
    const Qt::Key key = event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
    // The exact modifiers come first, then the same without the keypad's. Enter on the keypad is
    // thus found as plain Return, while an action bound to the keypad alone still takes
    // precedence.
    for (const Qt::KeyboardModifiers modifiers : {event.modifiers(), event.modifiers() & ~Qt::KeypadModifier}) {
        if (const auto action = m_keys.value(QKeyCombination(modifiers, key).toCombined())) {
            action();
            return true;
        }
    }
    return false;
}

void Grid::MoveByKey(QKeyEvent* event)
{
    // With whole rows selected, a sideways move of the current cell would not be seen, so these
    // keys scroll instead.
    const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (!sideways || selectionBehavior() != SelectRows)
        QTableView::keyPressEvent(event);
    else if (event->key() == Qt::Key_Left)
        horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
    else
        horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    emit Activated();
    // Bound keys come first, so a bound letter does not jump to a title.
    if (RunBoundKey(*event))
        return;

    // Arrows and other keys without a single character leave a null QChar, which is not printable,
    // and so reach MoveByKey. With title navigation on, an unbound plus or minus does nothing.
    const QChar typed = event->text().size() == 1 ? event->text().front() : QChar();
    if (!m_titleNavigation || !typed.isPrint())
        MoveByKey(event);
    else if (typed != u'+' && typed != u'-')
        GridJumpToLetter(typed, kTitleColumn);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    emit Activated();
    const int row = rowAt(event->position().toPoint().y());
    if (selectionMode() != SingleSelection) {
        QTableView::mousePressEvent(event);
        return;
    }

    // Not left to the base class: selecting may ask a question, which would swallow the release.
    GridSelectRow(row);
    // The row is already current when the listeners hear of the press. Below the last row only the
    // menu is asked for, with row -1.
    if (row >= 0)
        emit RowPressed(row);
    if (event->button() == Qt::RightButton && event->modifiers() == Qt::NoModifier)
        emit MenuRequested(row, event->globalPosition().toPoint());
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    // In single selection, dragging with the button held must not pull the selection along.
    if (selectionMode() != SingleSelection)
        QTableView::mouseMoveEvent(event);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint().y());
    // If the row under the mouse is not the current one, the second click counts as another press.
    if (event->button() == Qt::LeftButton && row >= 0 && row == CurrentRow())
        emit RowDoubleClicked(row);
    else
        mousePressEvent(event);
}

void Grid::paintEvent(QPaintEvent* event)
{
    // The temporary painter is finished by the end of this line, as it must be before the base
    // class opens its own on the viewport.
    QPainter(viewport()).fillRect(event->rect(), palette().window());
    QTableView::paintEvent(event);
    if (m_emptyRowShown && m_model->RowCount() == 0)
        PaintEmptyRow();
}

void Grid::PaintEmptyRow()
{
    QPainter painter(viewport());
    const int height = verticalHeader()->defaultSectionSize();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (!isColumnHidden(column))
            PaintCell(painter, {columnViewportPosition(column), 0, columnWidth(column), height},
                      palette().color(QPalette::Base), palette().color(QPalette::Text), kLineAlpha);
    }
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Where whole rows are selected, the current column means nothing to the user.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (selectionBehavior() == SelectRows)
        horizontalScrollBar()->setValue(sideways);
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Scrolling shifts the old pixels, but the text of a merged cell is painted in whichever row
    // is now at the top.
    if (m_mergeCells && dy != 0)
        viewport()->update();
}

void Grid::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    if (std::abs(turn.x()) > std::abs(turn.y())) {
        QTableView::wheelEvent(event);
        return;
    }

    // Turning the wheel over the grid also gives it the focus.
    setFocus(Qt::MouseFocusReason);
    // A touchpad reports a notch in many small parts.
    m_wheelTurn += turn.y();
    // A step is 120 units, so three reports of 40 make one.
    if (std::abs(m_wheelTurn) < QWheelEvent::DefaultDeltasPerStep)
        return;
    // Rows are estimated by the header's height: 480 pixels with a header of 24 make 20, and a
    // quarter of that is a step of 5 rows.
    const int step = height() / std::max(1, horizontalHeader()->height()) / kWheelStepsPerPage;
    // A turn away from the user is positive and goes towards the first row. What exceeds a step is
    // dropped with the rest.
    verticalScrollBar()->setValue(TopRow() + (std::exchange(m_wheelTurn, 0) > 0 ? -step : step));
}

} // namespace game
