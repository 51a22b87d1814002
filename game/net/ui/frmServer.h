#pragma once

#include "game/net/ui/OkCancelDialog.h"

namespace game {

/// Asks where to listen and for the game password. It starts out with the values in force.
class frmServer : public OkCancelDialog {
    Q_OBJECT

public:
    explicit frmServer(const Startup& startup, QWidget* parent = nullptr);

    QString Password() const;
    QString LocalIP() const;
    /// The default port when the field is empty.
    QString LocalPort() const;

private:
    QLineEdit* const txtLocalIP;
    QLineEdit* const txtLocalPort;
    QLineEdit* const txtPassword;
};

} // namespace game
