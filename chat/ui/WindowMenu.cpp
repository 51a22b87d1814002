#include "chat/ui/WindowMenu.h"

#include "common/ui/Controls.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace chat {

WindowMenu::WindowMenu(QMdiArea& area, QWidget* parent)
    : QMenu("Window", parent)
    , m_area(area)
    , m_childItems(new QActionGroup(this))
{
    setObjectName("mnuWindow");
    addAction("Tile &Vertically", this, [this] { Tile(Qt::Vertical); })->setObjectName("mnuWindowTileV");
    addAction("Tile &Horizontally", this, [this] { Tile(Qt::Horizontal); })->setObjectName("mnuWindowTileH");
    addAction("&Cascade", &area, &QMdiArea::cascadeSubWindows)->setObjectName("mnuWindowCascade");
    addAction("&Arrange Icons", this, &WindowMenu::ArrangeIcons)->setObjectName("mnuWindowArrIcons");
    addSeparator();
    connect(this, &QMenu::aboutToShow, this, &WindowMenu::ListChildren);
}

void WindowMenu::FitChildren()
{
    const int bottom = ArrangeIcons().height();
    for (QMdiSubWindow* child : Children(false)) {
        if (child->isMaximized() || child->geometry().bottom() < bottom)
            continue;
        child->resize(child->width(), std::min(child->height(), bottom));
        child->move(child->x(), std::max(0, bottom - child->height()));
    }
}

QSize WindowMenu::ArrangeIcons()
{
    QSize room = m_area.viewport()->size();
    QPoint bottomLeft(0, room.height());
    for (QMdiSubWindow* icon : Children(true)) {
        if (bottomLeft.x() > 0 && bottomLeft.x() + icon->width() > room.width())
            bottomLeft = {0, bottomLeft.y() - icon->height()};
        icon->move(bottomLeft.x(), bottomLeft.y() - icon->height());
        bottomLeft.rx() += icon->width();
        room.setHeight(icon->y());
    }
    return room;
}

QList<QMdiSubWindow*> WindowMenu::Children(bool minimised) const
{
    QList<QMdiSubWindow*> children = m_area.subWindowList();
    children.removeIf(
        [=](const QMdiSubWindow* child) { return child->isHidden() || child->isMinimized() != minimised; });
    return children;
}

void WindowMenu::Tile(Qt::Orientation orientation)
{
    const QSize room = ArrangeIcons();
    const QList<QMdiSubWindow*> tiles = Children(false);
    const int count = static_cast<int>(tiles.size());
    for (int index = 0; index < count; ++index) {
        const int width = room.width() / count;
        const int height = room.height() / count;
        tiles[index]->showNormal();
        tiles[index]->setGeometry(orientation == Qt::Vertical ? QRect(index * width, 0, width, room.height())
                                                              : QRect(0, index * height, room.width(), height));
    }
}

void WindowMenu::ListChildren()
{
    qDeleteAll(m_childItems->actions());
    int number = 0;
    for (QMdiSubWindow* child : m_area.subWindowList()) {
        const QString caption = u'&' + QString::number(++number) + u' ' + LiteralCaption(child->windowTitle());
        QAction* item = addAction(caption, child, [this, child] {
            if (child->isMinimized())
                child->showNormal();
            m_area.setActiveSubWindow(child);
        });
        item->setCheckable(true);
        item->setChecked(child == m_area.currentSubWindow());
        m_childItems->addAction(item);
    }
}

} // namespace chat
