#pragma once

#include <QComboBox>

namespace game {

/// The phase or the combat box. It is drawn flat in its button colour, which the style would wash out.
class TurnBox : public QComboBox {
    Q_OBJECT

public:
    explicit TurnBox(const QString& purpose, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace game
