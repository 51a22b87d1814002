#pragma once

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace game {

/// One of the table's nine buttons: a caption on the picture of the button style.
class BarButton : public QPushButton {
    Q_OBJECT

public:
    explicit BarButton(const QString& caption, QWidget* parent = nullptr);

    /// Without a picture it is drawn as a plain button.
    void SetPicture(const QImage& picture);
    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const { return m_captionColor; }

    /// Acts as a click does.
    void Press() { click(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont FittingFont() const;

    QImage m_picture;
    QPixmap m_stretched;
    QColor m_captionColor = Qt::white;
    QTimer m_feedback;
};

} // namespace game
