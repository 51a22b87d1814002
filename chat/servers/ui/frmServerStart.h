/*
 * Declares the dialog that takes the settings for starting servers and passes them to the
 * launcher.
 */
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

namespace chat {

class GameLauncher;
struct modGlobals;

/// Starts game servers on this computer.
class frmServerStart : public QDialog {
    Q_OBJECT

public:
    frmServerStart(const modGlobals& globals, GameLauncher& launcher, QWidget* parent);

    void accept() override;

private:
    // Indexes txtPassword, so the order must match the order in which the constructor creates the
    // boxes.
    enum PasswordKind { Game, Admin };

    QLayout* BuildFields();

    const modGlobals& m_globals;
    GameLauncher& m_launcher;
    QLineEdit* txtServerCount;
    QLineEdit* txtLocalPort;
    std::array<QLineEdit*, 2> txtPassword;
};

} // namespace chat
