#pragma once

#include "common/ThemeColors.h"

#include <QWidget>

class QPushButton;
class QScrollBar;

/// The red, green and blue scroll bars of one theme role, beside a pick button that shows their colour.
class ColorRoleEditor : public QWidget {
    Q_OBJECT

public:
    explicit ColorRoleEditor(ThemeRole role, QWidget* parent = nullptr);

    QColor Color() const;
    /// Raises `ColorChanged` once, if the colour is another.
    void SetColor(const QColor& color);

signals:
    void ColorChanged(const QColor& color);
    void PickRequested();

private:
    void ShowSwatch();

    std::array<QScrollBar*, kColorChannels.size()> m_bars;
    QPushButton* m_pickButton;
};
