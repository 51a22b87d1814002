#include "common/ui/FormPosition.h"

#include "platform/Units.h"

#include <QScreen>
#include <QWidget>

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

int CornerWithin(int coordinate, int extent)
{
    return coordinate >= 0 && coordinate < extent ? coordinate : 0;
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

    const QSize screen = window.screen()->virtualSize();
    window.setWindowState(Qt::WindowNoState);
    window.move(CornerWithin(stored->x(), screen.width()), CornerWithin(stored->y(), screen.height()));
    window.resize(stored->width() < 0 ? screen.width() : stored->width(),
                  stored->height() < 0 ? screen.height() : stored->height());
}
