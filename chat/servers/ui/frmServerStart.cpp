/*
 * Asks how many game servers to start, from which port and with which passwords, and hands the
 * answers to the launcher. The constructor fills the fields from the launcher's last start. On OK,
 * accept() passes the input on as text, and the launcher's result decides whether the dialog
 * closes.
 */
#include "chat/servers/ui/frmServerStart.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/Layouts.h"
#include "chat/servers/GameLauncher.h"
#include "common/ui/Controls.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace chat {
namespace {

constexpr int kTitleText = 6017;
constexpr int kPasswordText = 5041;
constexpr int kFieldWidth = 220;

} // namespace

frmServerStart::frmServerStart(const modGlobals& globals, GameLauncher& launcher, QWidget* parent)
    : QDialog(parent)
    , m_globals(globals)
    , m_launcher(launcher)
    , txtServerCount(Named<QLineEdit>("txtServerCount"))
    , txtLocalPort(Named<QLineEdit>("txtLocalPort"))
    , txtPassword{PasswordBox("txtPassword0"), PasswordBox("txtPassword1")}
{
    setObjectName("frmServerStart");
    setWindowTitle(QString::number(kTitleText));
    // The fields must be in place before the form is translated and themed as a whole.
    LayOutOkCancelDialog(*this, BuildFields());
    TranslateForm(*this, globals);
    ApplyTheme(*this, globals.Theme);

    const ServerStart last = launcher.LastStart();
    txtServerCount->setText(last.Count);
    // With the old count selected, typing replaces it at once.
    txtServerCount->selectAll();
    txtLocalPort->setText(last.Port);
    txtPassword[Game]->setText(last.Password);
    txtPassword[Admin]->setText(last.AdminPassword);
}

void frmServerStart::accept()
{
    // The trimmed password is written back, so the field shows what is really used: " abc "
    // becomes "abc". The admin password is passed on as typed.
    txtPassword[Game]->setText(txtPassword[Game]->text().trimmed());
    const Result started = m_launcher.StartServers(
        {txtServerCount->text(), txtLocalPort->text(), txtPassword[Game]->text(), txtPassword[Admin]->text()});
    if (started) {
        // Reported while the dialog is still open, since it is the parent given for the message.
        ReportUnkeptKeys(this, m_globals);
        QDialog::accept();
    } else {
        // After a failure the dialog stays open, so the user can correct the input and try again.
        ReportError(this, started.Error());
    }
}

QLayout* frmServerStart::BuildFields()
{
    auto* note = Named<QLabel>("lblNote", "Any number higher than 1 will start multiple servers on squential ports");
    note->setWordWrap(true);
    // A fixed width makes the long note wrap at the width of 220 instead of widening the dialog.
    note->setFixedWidth(kFieldWidth);

    auto* form = new QFormLayout;
    AddField(*form, "lblServerCount", "Number of Servers:", txtServerCount);
    form->addRow(QString(), note);
    AddField(*form, "lblLocalPort", "Starting Port:", txtLocalPort);
    AddField(*form, "lblPassword", kPasswordText, txtPassword[Game]);
    AddField(*form, "lblAdminPassword", "Admin Pass:", txtPassword[Admin]);
    return form;
}

} // namespace chat
