#pragma once

#include <QObject>
#include <QPointer>

namespace chat {

class frmOptions;
class frmTheme;
class setup;
struct modGlobals;

/// Opens the identity dialog, the options and the theme editor, which lead to one another. There is one of each at
/// most.
class SettingsDialogs : public QObject {
    Q_OBJECT

public:
    /// `owner` is null before there is a main window.
    SettingsDialogs(modGlobals& globals, QWidget* owner);

    /// Waits for the identity dialog, if the user has yet to fill it in. False when the program is to end.
    [[nodiscard]] bool AskIdentityOnFirstRun();

    void ShowSetup();
    void ShowTheme(bool modal);

signals:
    void IdentitySaved();
    void ThemeEditorClosed();
    void ExitRequested();

private:
    void Connect(setup& dialog);
    void ShowOptions(bool modal);
    template <typename Dialog>
    Dialog* Make(bool modal);

    modGlobals& m_globals;
    QWidget* m_owner;
    QPointer<setup> m_setup;
    QPointer<frmOptions> m_options;
    QPointer<frmTheme> m_theme;
};

} // namespace chat
