#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace game {

struct HandEntry {
    QString Title;
    QString Cost;
    QString ColorCode;
    /// The title then only says so.
    bool Hidden = false;

    bool operator==(const HandEntry&) const = default;
};

/// The list of a hand within a player's area: its rows, selection and scroll position. Rows count from 0.
class HandList {
public:
    HandList(const QRectF& rect, const QFont& font);

    void SetEntries(const QList<HandEntry>& entries);
    void Select(int row) { m_selected = row; }

    /// -1 where there is no row.
    int RowAt(const QPointF& point) const;
    QRectF RowRect(int row) const;

    /// Empty while every row is in view.
    QRectF ScrollBarRect() const;
    void ScrollBy(int rows);
    /// Brings the middle of the scroll bar's handle to that height.
    void ScrollTo(qreal y);

    void Draw(QPainter& painter) const;

private:
    int Count() const { return int(m_entries.size()); }
    void DrawRow(QPainter& painter, int row) const;
    void DrawScrollBar(QPainter& painter) const;

    QRectF m_rect;
    QFont m_font;
    int m_rowsInView;
    QList<HandEntry> m_entries;
    int m_selected = -1;
    int m_firstInView = 0;
};

} // namespace game
