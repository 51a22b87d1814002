#include "chat/foundation/ui/SettingsDialogs.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/frmOptions.h"
#include "chat/foundation/ui/frmTheme.h"
#include "chat/foundation/ui/setup.h"

#include <QApplication>

namespace chat {

SettingsDialogs::SettingsDialogs(modGlobals& globals, QWidget* owner)
    : m_globals(globals)
    , m_owner(owner)
{
}

bool SettingsDialogs::AskIdentityOnFirstRun()
{
    if (!NeedsIdentity(m_globals.Store))
        return true;

    setup dialog(m_globals, m_owner);
    bool goOn = true;
    Connect(dialog);
    connect(&dialog, &setup::ExitRequested, &dialog, [&] {
        goOn = false;
        dialog.reject();
    });
    dialog.setModal(true);
    dialog.exec();
    m_globals.Settings.PlayerName = StoredPlayerName(m_globals.Store);
    return goOn;
}

void SettingsDialogs::ShowSetup()
{
    if (!m_setup) {
        m_setup = Make<setup>(false);
        Connect(*m_setup);
    }
    BringUp(*m_setup);
}

void SettingsDialogs::ShowTheme(bool modal)
{
    if (!m_theme) {
        m_theme = Make<frmTheme>(modal);
        connect(m_theme, &QDialog::finished, this, &SettingsDialogs::ThemeEditorClosed);
    }
    BringUp(*m_theme);
}

void SettingsDialogs::Connect(setup& dialog)
{
    connect(&dialog, &setup::accepted, this, &SettingsDialogs::IdentitySaved);
    connect(&dialog, &setup::ExitRequested, this, &SettingsDialogs::ExitRequested);
    connect(&dialog, &setup::OptionsRequested, this, [this, &dialog] { ShowOptions(dialog.isModal()); });
    connect(&dialog, &setup::ThemeRequested, this, [this, &dialog] { ShowTheme(dialog.isModal()); });
}

void SettingsDialogs::ShowOptions(bool modal)
{
    if (!m_options) {
        m_options = Make<frmOptions>(modal);
        connect(m_options, &frmOptions::ThemeRequested, this, [this, modal] { ShowTheme(modal); });
    }
    BringUp(*m_options);
}

template <typename Dialog>
Dialog* SettingsDialogs::Make(bool modal)
{
    QWidget* opener = QApplication::activeModalWidget();
    auto* dialog = new Dialog(m_globals, modal && opener ? opener : m_owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(modal);
    return dialog;
}

} // namespace chat
