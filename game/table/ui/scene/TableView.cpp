#include "game/table/ui/scene/TableView.h"

#include "game/foundation/PicRotate.h"
#include "game/table/ui/scene/TableScene.h"

#include <QApplication>
#include <QPainter>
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
    m_stretchedTable = {};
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
    } else {
        const QRect shown = m_wholeInSight ? table : table & viewport()->rect();
        if (!shown.isEmpty())
            painter->drawPixmap(shown, Stretched(table.size(), shown.translated(-table.topLeft())));
    }
    const QRect edge = table.adjusted(0, 0, 1, 1);
    painter->setPen(kEdgeLine);
    painter->drawLine(edge.topRight(), edge.bottomRight());
    painter->drawLine(edge.bottomLeft(), edge.bottomRight());
    painter->restore();
}

const QPixmap& TableView::Stretched(const QSize& table, const QRect& part)
{
    if (table == m_stretchedTable && part == m_stretchedPart)
        return m_stretched;
    m_stretchedTable = table;
    m_stretchedPart = part;
    const qreal ratio = devicePixelRatio();
    if (part == QRect({}, table)) {
        m_stretched = QPixmap::fromImage(PicRotate::StretchPicture(m_background, table * ratio, true));
        return m_stretched;
    }

    // Only the part in sight: the whole of a table far larger than its window, as a copy without a screen has, would
    // not fit in memory.
    QImage stretched(part.size() * ratio, QImage::Format_RGB32);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(-part.topLeft()) * ratio, QSizeF(table) * ratio), m_background);
    painter.end();
    m_stretched = QPixmap::fromImage(std::move(stretched));
    return m_stretched;
}

} // namespace game
