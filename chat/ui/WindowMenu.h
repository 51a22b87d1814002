#pragma once

#include <QMenu>

class QMdiArea;
class QMdiSubWindow;

namespace chat {

/// The Window menu: arranges the child windows, and lists them.
class WindowMenu : public QMenu {
public:
    WindowMenu(QMdiArea& area, QWidget* parent);

    /// After the room for the children has changed: arranges the icons, and keeps every input line in view.
    void FitChildren();

private:
    /// Yields the room that is left above them.
    QSize ArrangeIcons();
    QList<QMdiSubWindow*> Children(bool minimised) const;
    /// Vertical tiles stand side by side.
    void Tile(Qt::Orientation orientation);
    void ListChildren();

    QMdiArea& m_area;
    QActionGroup* m_childItems;
};

} // namespace chat
