#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QPixmap>

namespace game {

class TableScene;

/// Shows the play area on its background. In a window that is too small for it the table shrinks a little, so that
/// all of it stays in sight, and beyond that it scrolls.
class TableView : public QGraphicsView {
    Q_OBJECT

public:
    TableView(TableScene& scene, double screenScale, QWidget* parent = nullptr);

    /// A null picture leaves the plain cloth.
    void SetBackground(const QImage& picture);

    QPointF ScenePoint(const QPointF& globalPoint) const;
    /// Whether the table shows at that point of the screen, and not another of our windows in front of it.
    bool IsInSight(const QPointF& globalPoint) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& exposed) override;

private:
    void FitPlayArea();
    /// The background stretched to a table of that size, and of it the part given, in the table's pixels.
    const QPixmap& Stretched(const QSize& table, const QRect& part);

    double m_screenScale;
    bool m_wholeInSight = true;
    QImage m_background;
    QPixmap m_stretched;
    QSize m_stretchedTable;
    QRect m_stretchedPart;
};

} // namespace game
