/*
 * Builds a dialog with address, port and password fields, prefilled from the startup options, and
 * hands back what they hold. The constructor creates the fields, adds their rows, calls Finish,
 * and then sets the tab order and the focus. The getters read the widgets when called, so the
 * class keeps no second copy of the values.
 */
#include "game/net/ui/frmServer.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"

#include <QLineEdit>
#include <QPushButton>

namespace game {
namespace {

constexpr int kTextCancel = 2027;
constexpr int kTextOk = 2028;
constexpr int kTextAddress = 5038;
constexpr int kTextPort = 5039;
constexpr int kTextNote = 5040;
constexpr int kTextPassword = 5041;
constexpr int kTextTitle = 6017;

} // namespace

frmServer::frmServer(const Startup& startup, QWidget* parent)
    : OkCancelDialog("frmServer", {kTextTitle, kTextOk, kTextCancel}, parent)
    , txtLocalIP(Named<QLineEdit>("txtLocalIP", startup.Options.LocalIP))
    , txtLocalPort(Named<QLineEdit>("txtLocalPort", startup.Options.LocalPort))
    , txtPassword(PasswordBox("txtPassword"))
{
    txtLocalPort->setPlaceholderText(QString::number(kDefaultGamePort));
    txtPassword->setText(startup.Options.GamePassword);

    AddRow("Label2", kTextAddress, txtLocalIP);
    AddRow("Label1", kTextPort, txtLocalPort);
    AddNote("lblLabels0", kTextNote);
    AddRow("lblLabels1", kTextPassword, txtPassword);
    Finish(startup);

    // Each call puts its second widget right after its first, so the calls follow the chain
    // itself: password, OK, Cancel, address, port. That differs from the order of the rows.
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, txtLocalIP);
    setTabOrder(txtLocalIP, txtLocalPort);
    cmdOK->setFocus();
}

QString frmServer::Password() const
{
    return txtPassword->text();
}

QString frmServer::LocalIP() const
{
    return txtLocalIP->text();
}

QString frmServer::LocalPort() const
{
    // An empty field yields the same number that the placeholder shows. Other text comes back as
    // typed, so the caller has to convert it.
    return txtLocalPort->text().isEmpty() ? QString::number(kDefaultGamePort) : txtLocalPort->text();
}

} // namespace game
