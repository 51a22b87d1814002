/*
 * Paints a push button by hand: the picture stretched to the button's size, or a flat face without
 * one, then a shade or light for the pointer, then the caption in a font that fits. The setters
 * only store their value and ask for a repaint, and the stretching is left to the paint event. A
 * click also starts a short timer, and painting treats the button as pressed until it runs out.
 */
#include "game/table/ui/panel/BarButton.h"

#include "game/foundation/PicRotate.h"

#include <QPainter>

#include <chrono>

namespace game {

namespace {

constexpr std::chrono::milliseconds kFeedbackTime(50);
constexpr qreal kCornerRadius = 4;
constexpr int kCaptionMargin = 3;
constexpr qreal kSmallestPointSize = 6;
constexpr QColor kPlainFace(64, 70, 80);
constexpr QColor kEdge(0, 0, 0, 150);
constexpr QColor kHoverLight(255, 255, 255, 36);
constexpr QColor kPressShade(0, 0, 0, 70);

} // namespace

BarButton::BarButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // The keyboard stays with the chat input.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_feedback.setSingleShot(true);
    m_feedback.setInterval(kFeedbackTime);
    connect(&m_feedback, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // A click made by code goes down and up at once, so isDown() alone would show nothing of it.
    // The timer holds the pressed look for 50 ms, and its timeout repaints the button without it.
    connect(this, &QPushButton::clicked, this, [this] {
        m_feedback.start();
        update();
    });
}

void BarButton::SetPicture(const QImage& picture)
{
    m_picture = picture;
    // An empty pixmap never has the size of a visible button, so the next paint stretches the new
    // picture even if the button kept its size.
    m_stretched = {};
    update();
}

void BarButton::SetCaptionColor(const QColor& color)
{
    m_captionColor = color;
    update();
}

void BarButton::paintEvent(QPaintEvent*)
{
    if (!m_picture.isNull() && m_stretched.size() != size())
        m_stretched = QPixmap::fromImage(PicRotate::StretchPicture(m_picture, size(), true));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, the one pixel pen covers whole pixels instead of straddling two.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool pressed = isDown() || m_feedback.isActive();
    painter.setPen(pressed ? m_captionColor : kEdge);
    painter.setBrush(m_picture.isNull() ? QBrush(kPlainFace) : QBrush(m_stretched));
    painter.drawRoundedRect(face, kCornerRadius, kCornerRadius);
    if (pressed || underMouse()) {
        painter.setBrush(pressed ? kPressShade : kHoverLight);
        painter.drawRoundedRect(face, kCornerRadius, kCornerRadius);
    }

    painter.setPen(m_captionColor);
    painter.setFont(FittingFont());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

QFont BarButton::FittingFont() const
{
    // Each paint starts again from the button's own font, so a caption that was shrunk grows back
    // when the button widens. A 10 point font is tried at 10, 9.5, 9 and so on, down to 6, where
    // the caption may still be too wide.
    QFont fitting = font();
    const auto fits = [&] {
        return QFontMetrics(fitting).size(Qt::TextShowMnemonic, text()).width() <= width() - 2 * kCaptionMargin;
    };
    while (!fits() && fitting.pointSizeF() > kSmallestPointSize)
        fitting.setPointSizeF(fitting.pointSizeF() - 0.5);
    return fitting;
}

} // namespace game
