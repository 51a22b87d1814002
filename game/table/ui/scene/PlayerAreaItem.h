#pragma once

#include "game/table/ui/scene/HandList.h"
#include "game/table/ui/scene/TableItem.h"

#include <QPixmap>

#include <tuple>

namespace game {

struct PileLook {
    Control Name = Control::None;
    QString Caption;
    int Count = 0;
    QPixmap Picture;
    /// The picture only marks the place of an empty pile.
    bool Faded = false;

    bool operator==(const PileLook& other) const
    {
        return std::tie(Name, Caption, Count, Faded) == std::tie(other.Name, other.Caption, other.Count, other.Faded)
               && Picture.cacheKey() == other.Picture.cacheKey();
    }
};

/// Everything that shows of a seat.
struct AreaLook {
    QSizeF Size;
    QString Name;
    QColor Color;
    int Life = 0;
    bool Own = false;
    bool Active = false;
    bool Targeted = false;
    bool Disconnected = false;
    QString HandCaption;
    QList<HandEntry> Hand;
    /// Those shown, from left to right.
    QList<PileLook> Piles;

    bool operator==(const AreaLook&) const = default;
};

/// A player's area: name and life above the hand list and the piles.
class PlayerAreaItem : public TableItem {
public:
    PlayerAreaItem(int seat, double screenScale);

    void SetLook(const AreaLook& look);
    const AreaLook& Look() const { return m_look; }

    /// Call update() after changing it.
    HandList& Hand() { return m_hand; }

    /// Empty for a control that is not shown.
    QRectF RectOf(Control control) const;
    Control ControlAt(const QPointF& point) const override;

protected:
    void Draw(QPainter& painter) const override;

private:
    /// Smaller where the text would not fit, for as long as it can be read.
    QFont Fitted(QFont font, const QString& text, qreal width) const;
    void DrawPlate(QPainter& painter) const;
    void DrawName(QPainter& painter) const;
    void DrawLife(QPainter& painter) const;
    void DrawPile(QPainter& painter, const PileLook& pile) const;
    void DrawCount(QPainter& painter, Control above, const QString& caption, int count) const;

    AreaLook m_look;
    HandList m_hand;
};

} // namespace game
