#include "game/table/ui/scene/TableView.h"

#include "game/foundation/PicRotate.h"
#include "game/table/ui/scene/TableScene.h"

#include <QApplication>
#include <QPixmapCache>
#include <QScrollBar>

#include <algorithm>

namespace game {

namespace {

constexpr double kSmallestFit = 0.7;
constexpr int kItemCacheKilobytes = 32 * 1024;
constexpr QColor kCloth(30, 72, 58);
constexpr QColor kBeyondTable(14, 15, 18);
constexpr QColor kScrollBarFace(58, 64, 74);
constexpr QColor kEdgeLine(150, 156, 164);

} // namespace

TableView::TableView(TableScene& scene, double screenScale, QWidget* parent)
    : QGraphicsView(&scene, parent)
    , m_screenScale(screenScale)
{
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(NoAnchor);
    setFocusPolicy(Qt::NoFocus);
    setInteractive(false);
    setPalette(QPalette(kScrollBarFace, kBeyondTable));
    // The items smooth their own drawing, and the view only copies their pixels: smoothing or a clip of several
    // rectangles would send that copy the slow way.
    setViewportUpdateMode(BoundingRectViewportUpdate);
    viewport()->setMouseTracking(true);
    // The items keep their drawing there, and the usual limit holds only some two hundred cards.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), kItemCacheKilobytes));

    connect(&scene, &QGraphicsScene::sceneRectChanged, this, &TableView::FitPlayArea);
    FitPlayArea();
}

void TableView::SetBackground(const QImage& picture)
{
    m_background = picture;
    m_stretched = {};
    viewport()->update();
}

QPointF TableView::ScenePoint(const QPointF& globalPoint) const
{
    return viewportTransform().inverted().map(viewport()->mapFromGlobal(globalPoint));
}

bool TableView::IsInSight(const QPointF& globalPoint) const
{
    const QWidget* front = QApplication::topLevelAt(globalPoint.toPoint());
    return (!front || front == window())
           && viewport()->rect().contains(viewport()->mapFromGlobal(globalPoint).toPoint());
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    FitPlayArea();
}

void TableView::FitPlayArea()
{
    const QSizeF wanted = sceneRect().size() * m_screenScale;
    if (wanted.isEmpty())
        return;
    // The pixel allows for the rounding of the panel's width on a scaled screen.
    const double fit = std::min((width() + 1) / wanted.width(), (height() + 1) / wanted.height());
    const double scale = m_screenScale * std::clamp(fit, kSmallestFit, 1.0);
    m_wholeInSight = fit >= kSmallestFit;
    const Qt::ScrollBarPolicy scrolling = m_wholeInSight ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(scrolling);
    setVerticalScrollBarPolicy(scrolling);

    // The scene does not start at 0, so the bar's start moves with the scale.
    QScrollBar& bar = *horizontalScrollBar();
    const int scrolled = bar.value() - bar.minimum();
    setTransform(QTransform::fromScale(scale, scale));
    bar.setValue(bar.minimum() + scrolled);
    viewport()->update();
}

void TableView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    const QRect table = viewportTransform().mapRect(sceneRect()).toRect();
    painter->fillRect(exposed, kBeyondTable);
    painter->save();
    painter->resetTransform();
    if (m_background.isNull()) {
        painter->fillRect(table, kCloth);
    } else if (m_wholeInSight) {
        const QSize pixels = table.size() * devicePixelRatio();
        if (m_stretched.size() != pixels)
            m_stretched = QPixmap::fromImage(PicRotate::StretchPicture(m_background, pixels, true));
        painter->drawPixmap(table, m_stretched);
    } else {
        // Stretched as it is drawn, and only where it shows: the whole of a table far larger than its window, as a
        // copy without a screen has, would not fit in memory.
        m_stretched = {};
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(table, m_background);
    }
    const QRect edge = table.adjusted(0, 0, 1, 1);
    painter->setPen(kEdgeLine);
    painter->drawLine(edge.topRight(), edge.bottomRight());
    painter->drawLine(edge.bottomLeft(), edge.bottomRight());
    painter->restore();
}

} // namespace game
