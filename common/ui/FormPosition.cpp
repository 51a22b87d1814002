#include "common/ui/FormPosition.h"

#include "platform/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

std::optional<QRect> ParseGeometry(const QString& position)
{
    QList<int> pixels;
    for (const QString& part : position.split(u',')) {
        const std::optional<int> twips = ParseInteger(part);
        if (!twips)
            return std::nullopt;
        pixels << (*twips < 0 ? -1 : TwipsToPixels(*twips));
    }
    if (pixels.size() != 4)
        return std::nullopt;
    return QRect(pixels[0], pixels[1], pixels[2], pixels[3]);
}

/// What a window manager's frame adds at most, which is not known until the window is shown.
constexpr QSize kFrameRoom(16, 40);

/// The whole window stays on the screen, in the room from its top left: a place kept from a larger screen or another
/// layout moves in, a size larger than the room shrinks. A stored size of -1 asks for the whole room.
QRect OnScreen(const QRect& stored, const QRect& screen, QSize room)
{
    const QSize size(stored.width() < 0 ? room.width() : std::min(stored.width(), room.width()),
                     stored.height() < 0 ? room.height() : std::min(stored.height(), room.height()));
    const QPoint last = screen.topLeft() + QPoint(room.width() - size.width(), room.height() - size.height());
    return {QPoint(std::clamp(stored.x(), screen.left(), last.x()), std::clamp(stored.y(), screen.top(), last.y())),
            size};
}

} // namespace

QString FormPositionText(const QWidget& window)
{
    if (window.isMinimized())
        return "Min";
    if (window.isMaximized())
        return "Max";
    QStringList parts;
    for (const int pixels : {window.x(), window.y(), window.width(), window.height()})
        parts << QString::number(PixelsToTwips(pixels));
    return parts.join(u',');
}

void ApplyFormPosition(QWidget& window, const QString& position)
{
    if (position == "Max" || position == "Min") {
        window.setWindowState(position == "Max" ? Qt::WindowMaximized : Qt::WindowMinimized);
        return;
    }
    const std::optional<QRect> stored = ParseGeometry(position);
    if (!stored)
        return;

    QRect placed;
    if (window.isWindow()) {
        const QScreen* screen = QGuiApplication::screenAt(stored->topLeft());
        const QRect available = (screen ? screen : window.screen())->availableGeometry();
        placed = OnScreen(*stored, available, available.size() - kFrameRoom);
    } else {
        // A window inside another stays within it, though its place was kept while that one was larger. Its frame is
        // its own, so it needs no room beyond.
        const QRect inside = window.parentWidget()->rect();
        placed = OnScreen(*stored, inside, inside.size());
    }
    window.setWindowState(Qt::WindowNoState);
    window.move(placed.topLeft());
    window.resize(placed.size());
}
