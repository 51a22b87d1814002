#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace game {

/// A check box that is only a picture: dimmed while off, framed while on.
class ColorSwitch : public QAbstractButton {
    Q_OBJECT

public:
    ColorSwitch(const QString& colorName, QPixmap picture, int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    int m_size;
};

} // namespace game
