#pragma once

#include <QMenu>

class QMdiArea;
class QMdiSubWindow;

namespace chat {

/// The Window menu: arranges the child windows, and lists them.
class WindowMenu : public QMenu {
public:
    WindowMenu(QMdiArea& area, QWidget* parent);

    void ArrangeIcons();

private:
    QList<QMdiSubWindow*> Children(bool minimised) const;
    /// Vertical tiles stand side by side.
    void Tile(Qt::Orientation orientation);
    void ListChildren();

    QMdiArea& m_area;
    QActionGroup* m_childItems;
};

} // namespace chat
