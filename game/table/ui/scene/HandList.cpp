/*
 * Lays out and paints a scrolling list of hand entries and turns points back into row numbers. The
 * constructor fixes how many equally high rows the rectangle holds; hit testing and painting both
 * take a row's place from RowRect, which counts from the first row in view. Scrolling moves only
 * that first row, and every change to it goes through the clamp in ScrollBy.
 */
#include "game/table/ui/scene/HandList.h"

#include "game/table/ui/scene/TableLook.h"

#include <QPainter>

#include <algorithm>

namespace game {

namespace {

constexpr int kRowSpacing = 2;
constexpr qreal kScrollBarWidth = 8;
constexpr qreal kShortestHandle = 10;
constexpr qreal kChipWidth = 4;
constexpr qreal kGap = 3;
constexpr QColor kWell(0, 0, 0, 110);
constexpr QColor kSelection(255, 214, 130, 70);
constexpr QColor kHandle(255, 255, 255, 110);
constexpr QColor kHiddenChip(36, 58, 104);
constexpr QColor kChipEdge(255, 255, 255, 120);
constexpr QColor kTitleInk(240, 240, 236);
constexpr QColor kFaintInk(160, 166, 172);

} // namespace

// With a height of 105 and an 11 pixel font, 105 / 13 gives 8 rows, and RowRect shares out the
// rest so that each is 13.125 high. The minimum of one row keeps the later divisions by
// m_rowsInView defined.
HandList::HandList(const QRectF& rect, const QFont& font)
    : m_rect(rect)
    , m_font(font)
    , m_rowsInView(std::max(1, int(rect.height() / (font.pixelSize() + kRowSpacing))))
{
}

void HandList::SetEntries(const QList<HandEntry>& entries)
{
    // The selected row would now be another card.
    if (entries.size() != m_entries.size())
        m_selected = -1;
    m_entries = entries;
    // Moves by nothing, just for the clamp: a shorter list may end above the old first row.
    ScrollBy(0);
}

int HandList::RowAt(const QPointF& point) const
{
    for (int row = m_firstInView; row < std::min(Count(), m_firstInView + m_rowsInView); ++row) {
        if (RowRect(row).contains(point))
            return row;
    }
    return -1;
}

QRectF HandList::RowRect(int row) const
{
    const qreal height = m_rect.height() / m_rowsInView;
    return {m_rect.x(), m_rect.y() + (row - m_firstInView) * height, m_rect.width() - ScrollBarRect().width(), height};
}

QRectF HandList::ScrollBarRect() const
{
    return Count() > m_rowsInView ? m_rect.adjusted(m_rect.width() - kScrollBarWidth, 0, 0, 0) : QRectF();
}

void HandList::ScrollBy(int rows)
{
    // With 20 entries and 8 rows the first row stays within 0 to 12. When everything fits, the
    // upper limit is 0.
    m_firstInView = std::clamp(m_firstInView + rows, 0, std::max(0, Count() - m_rowsInView));
}

void HandList::ScrollTo(qreal y)
{
    // Halfway down a bar for 20 entries lies row 10; with 8 rows in view, row 6 has to come first.
    // ScrollBy wants a distance, hence the subtraction of the current first row.
    const qreal middleRow = (y - m_rect.top()) / m_rect.height() * Count();
    ScrollBy(qRound(middleRow - m_rowsInView / 2.0) - m_firstInView);
}

void HandList::Draw(QPainter& painter) const
{
    FillRounded(painter, m_rect, kCardRadius, kWell);
    painter.setFont(m_font);
    for (int row = m_firstInView; row < std::min(Count(), m_firstInView + m_rowsInView); ++row)
        DrawRow(painter, row);
    if (Count() > m_rowsInView)
        DrawScrollBar(painter);
}

void HandList::DrawRow(QPainter& painter, int row) const
{
    const HandEntry& entry = m_entries[row];
    const QRectF rect = RowRect(row);
    if (row == m_selected)
        FillRounded(painter, rect, kGap, kSelection);

    const QRectF chip(rect.x() + kGap, rect.y() + kRowSpacing, kChipWidth, rect.height() - 2 * kRowSpacing);
    FillRounded(painter, chip, 1, entry.Hidden ? kHiddenChip : ColorsOfCode(entry.ColorCode).Back);
    OutlineRounded(painter, chip, 1, kChipEdge, 0.6);

    // The cost gives way to a long title.
    const QRectF text = rect.adjusted(kChipWidth + 2 * kGap, 0, -kGap, 0);
    DrawLine(painter, text, entry.Title, entry.Hidden ? kFaintInk : kTitleInk);
    if (QFontMetricsF(m_font).horizontalAdvance(entry.Title + " " + entry.Cost) <= text.width())
        DrawLine(painter, text, entry.Cost, kFaintInk, Qt::AlignRight);
}

void HandList::DrawScrollBar(QPainter& painter) const
{
    const QRectF track = ScrollBarRect().adjusted(2, 2, -2, -2);
    const qreal height = std::max(kShortestHandle, track.height() * m_rowsInView / Count());
    // The handle travels only the part of the track it does not fill, so it touches the bottom
    // exactly at the last scroll position. Draw calls this only with more entries than rows, which
    // keeps the divisor above zero.
    const qreal top = (track.height() - height) * m_firstInView / (Count() - m_rowsInView);
    FillRounded(painter, {track.x(), track.y() + top, track.width(), height}, 2, kHandle);
}

} // namespace game
