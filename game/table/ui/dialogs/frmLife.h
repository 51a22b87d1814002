#pragma once

#include <QDialog>

class QLineEdit;

namespace game {

class Startup;

/// Asks for a life total.
class frmLife : public QDialog {
    Q_OBJECT

public:
    frmLife(const Startup& startup, int life, QWidget* parent);

    QString TypedLife() const;

private:
    QLineEdit* txtLife;
};

} // namespace game
