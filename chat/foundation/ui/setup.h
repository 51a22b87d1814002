#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

namespace chat {

struct modGlobals;

/// Asks for the user's IRC identity. OK stores it; whoever opened the dialog decides when the nickname comes into use.
class setup : public QDialog {
    Q_OBJECT

public:
    setup(modGlobals& globals, QWidget* parent);

    void accept() override;

signals:
    void OptionsRequested();
    void ThemeRequested();
    void ExitRequested();

private:
    QLayout* BuildFields();
    QLayout* BuildButtons();
    void ChooseLanguage();

    modGlobals& m_globals;
    std::array<QLineEdit*, 3> txtNick{};
    QLineEdit* txtPassword;
    QLineEdit* txtEmail;
};

} // namespace chat
