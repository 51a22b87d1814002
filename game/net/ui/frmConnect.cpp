/*
 * Lets the user type a server or pick a saved one, and stores the entry on OK. The constructor
 * builds the form, loads the list and fills the fields before it connects the signals. Typing a
 * host searches the list, picking an entry goes by its index, and both end in ShowEntry.
 */
#include "game/net/ui/frmConnect.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace game {
namespace {

constexpr int kTextCancel = 2027;
constexpr int kTextOk = 2028;
constexpr int kTextSpectator = 4093;
constexpr int kTextHost = 5115;
constexpr int kTextPort = 5116;
constexpr int kTextPassword = 5117;
constexpr int kTextNotes = 5136;
constexpr int kTextTitle = 6004;
constexpr int kTextListNotSaved = 22000;

} // namespace

frmConnect::frmConnect(Startup& startup, ServerList& servers, QWidget* parent)
    : OkCancelDialog("frmConnect", {kTextTitle, kTextOk, kTextCancel}, parent)
    , m_startup(startup)
    , m_servers(servers)
    , txtServerName(Named<QComboBox>("txtServerName"))
    , txtServerPort(Named<QLineEdit>("txtServerPort"))
    , txtPassword(PasswordBox("txtPassword"))
    , txtNotes(Named<QLineEdit>("txtNotes"))
    , chkSpectator(Captioned<QCheckBox>("chkSpectator", kTextSpectator))
{
    txtServerName->setEditable(true);
    txtServerName->setInsertPolicy(QComboBox::NoInsert);
    // Left alone, the box picks the first entry of a typed host, whatever its port.
    txtServerName->setCompleter(nullptr);
    disconnect(txtServerName->lineEdit(), &QLineEdit::editingFinished, txtServerName, nullptr);

    AddRow("lblLabels0", kTextHost, txtServerName);
    AddRow("lblLabels2", kTextPort, txtServerPort);
    AddRow("lblLabels1", kTextPassword, txtPassword);
    AddRow("lblLabels3", kTextNotes, txtNotes);
    AddRow(chkSpectator);
    Finish(startup);

    m_servers.LoadServerList();
    // Added in the list's order, so an index in the box is also an index in the list;
    // SelectServerEntry and ShowEntry depend on that. A host saved with two ports appears twice.
    for (const SavedServer& server : m_servers.Servers())
        txtServerName->addItem(server.IpAddress);
    ShowLastServer();

    // textEdited and activated fire for the user's actions only, so text and index set by code do
    // not start another search.
    connect(txtServerName->lineEdit(), &QLineEdit::textEdited, this, &frmConnect::SelectServerEntry);
    connect(txtServerName, &QComboBox::activated, this, &frmConnect::ShowEntry);
    connect(txtServerName->lineEdit(), &QLineEdit::returnPressed, cmdOK, &QPushButton::click);
    connect(txtServerPort, &QLineEdit::returnPressed, cmdOK, &QPushButton::click);
    txtServerName->setFocus();
    txtServerName->lineEdit()->selectAll();
}

SavedServer frmConnect::Chosen() const
{
    // Leaves empty the one value that the form has no field for.
    return {txtServerName->currentText(), txtServerPort->text(), txtPassword->text(), {}, txtNotes->text()};
}

bool frmConnect::AsSpectator() const
{
    return chkSpectator->isChecked();
}

void frmConnect::accept()
{
    // The administrator's password is the chat program's to change.
    SavedServer server = Chosen();
    // Looked up before AddServer, while the list still holds the old entry. A server that is not
    // in it yields a default entry, and so an empty password.
    server.AdminPassword = m_servers.Servers().value(m_servers.IndexOf(server.Key())).AdminPassword;
    m_servers.AddServer(server);
    // A list that cannot be saved is only noted in the history; the dialog still accepts, and the
    // connection goes ahead.
    if (const Result saved = m_servers.SaveServerList(); !saved)
        m_startup.History.AddText(m_startup.GetLangText(kTextListNotSaved, saved.Error()));
    OkCancelDialog::accept();
}

void frmConnect::ShowLastServer()
{
    const SettingsStore& settings = m_startup.Settings;
    const QString password = settings.Password("Password");
    txtServerPort->setText(settings.Text("PORT", QString::number(kDefaultGamePort)));
    txtPassword->setText(password == u"(No password)" ? QString() : password);
    chkSpectator->setChecked(settings.LeadingNumber("SpectatorMode") != 0);
    // The index is reset first, because changing it rewrites the edit text.
    txtServerName->setCurrentIndex(-1);
    txtServerName->setEditText(settings.Text("IP", "127.0.0.1"));
    // Needs host and port in place, as they form the key. If they name a saved server, its
    // password and notes replace what was just filled in.
    SelectServerEntry();
}

void frmConnect::SelectServerEntry()
{
    // Without a match nothing changes, so a port or password already typed survives while the host
    // is being edited.
    if (const int index = int(m_servers.IndexOf(Chosen().Key())); index >= 0) {
        txtServerName->setCurrentIndex(index);
        // Called by hand, since setCurrentIndex does not emit activated.
        ShowEntry(index);
    }
}

void frmConnect::ShowEntry(int index)
{
    const SavedServer server = m_servers.Servers().value(index);
    txtServerPort->setText(server.Port);
    txtPassword->setText(server.Password);
    txtNotes->setText(server.Notes);
}

} // namespace game
