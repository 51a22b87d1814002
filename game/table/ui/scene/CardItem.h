#pragma once

#include "game/table/ui/scene/TableItem.h"
#include "game/table/ui/scene/TableLook.h"

#include <QPixmap>

namespace game {

/// Everything that shows of a card in play. An empty text or an invalid colour leaves its label or border out.
struct CardLook {
    /// Upright; the card back when the card lies face down.
    QPixmap Picture;
    bool Tapped = false;
    bool Flipped = false;
    QString Strip;
    QString ColorCode;
    QString PowerToughness;
    QString Counter;
    QString Text;
    QColor ActionBorder;
    QColor ControllerBorder;
};

/// A card in play.
class CardItem : public TableItem {
public:
    using TableItem::TableItem;

    void SetLook(const CardLook& look);
    const CardLook& Look() const { return m_look; }

    /// Empty while the label is not shown.
    QRectF StripRect() const;
    QRectF FiguresRect() const;

    Control ControlAt(const QPointF& point) const override;

protected:
    void Draw(QPainter& painter) const override;

private:
    /// One of the badges that make up the figures label.
    struct Badge {
        QString Text;
        QColor Back;
        QColor Ink;
        QFont Font;
        QRectF Rect;
    };

    void LayOutBadges();
    void DrawBorders(QPainter& painter) const;
    void DrawPicture(QPainter& painter) const;
    void DrawStrip(QPainter& painter) const;

    CardLook m_look;
    QList<Badge> m_badges;
};

/// A card's whole text, laid over it while the pointer rests on its strip.
class CardTextItem : public TableItem {
public:
    CardTextItem(int cardNumber, double screenScale, const CardLook& look);

    Control ControlAt(const QPointF&) const override { return Control::lblPlayCardBig; }

protected:
    void Draw(QPainter& painter) const override;

private:
    QString m_text;
    StripColors m_colors;
};

} // namespace game
