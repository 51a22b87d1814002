/*
 * Collects the address and passwords of a server, stores them in the saved list and has the
 * directory manage that server. The constructor builds the form, then translates and themes it,
 * and last offers the saved servers, whose choice fills the other fields. On OK, accept() saves
 * first, closes the dialog, announces the notice choice and only then starts managing.
 */
#include "chat/servers/ui/frmConnect.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/Layouts.h"
#include "chat/servers/ServerDirectory.h"
#include "common/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace chat {
namespace {

constexpr int kHostText = 5115;
constexpr int kPortText = 5116;
constexpr int kPasswordText = 5117;
constexpr int kNotesText = 5136;
constexpr int kTitleText = 6004;
constexpr int kNotSavedText = 23006;
constexpr int kFieldWidth = 230;
constexpr auto kFirstNoticeKey = "PostFirstNotice";

} // namespace

frmConnect::frmConnect(modGlobals& globals, ServerDirectory& directory, QWidget* parent)
    : QDialog(parent)
    , m_globals(globals)
    , m_directory(directory)
    , txtServerName(Named<QComboBox>("txtServerName"))
    , txtServerPort(Named<QLineEdit>("txtServerPort"))
    , txtPassword(PasswordBox("txtPassword"))
    , txtadminPassword(PasswordBox("txtadminPassword"))
    , txtNotes(Named<QLineEdit>("txtNotes"))
    , chkPostFirstNotice(Named<QCheckBox>("chkPostFirstNotice", "Post a Notice on connect?"))
{
    setObjectName("frmConnect");
    setWindowTitle(QString::number(kTitleText));
    LayOutOkCancelDialog(*this, BuildFields());
    TranslateForm(*this, globals);
    ApplyTheme(*this, globals.Theme);

    OfferSavedServers();
    chkPostFirstNotice->setChecked(globals.ChatKey().Boolean(kFirstNoticeKey, false));
    txtServerName->setFocus();
}

void frmConnect::accept()
{
    // While a connection is being made, OK does nothing and the dialog stays open with its input.
    if (m_globals.ConnectBusy)
        return;
    m_globals.ChatKey().SetNumber(kFirstNoticeKey, chkPostFirstNotice->isChecked() ? 1 : 0);

    // The passwords lose surrounding spaces, so " abc " becomes "abc"; host, port and notes are
    // taken as typed.
    const SavedServer entry{txtServerName->currentText(), txtServerPort->text(), txtPassword->text().trimmed(),
                            txtadminPassword->text().trimmed(), txtNotes->text()};
    m_directory.SavedServers.AddServer(entry);
    // A list that cannot be saved is reported, but the server is still managed with the entry just
    // typed.
    if (const Result saved = m_directory.SavedServers.SaveServerList(); !saved)
        ReportError(this, m_globals.LanguageTexts.GetLangText(kNotSavedText), saved.Error());
    ReportUnkeptKeys(this, m_globals);

    QDialog::accept();
    // The choice goes out before Manage, so that receivers know it before anything comes of the
    // connection.
    emit FirstNoticeChosen(chkPostFirstNotice->isChecked());
    m_directory.Manage(entry, false);
}

QLayout* frmConnect::BuildFields()
{
    // Must come first: the box has no line edit, as used below, until it is editable.
    txtServerName->setEditable(true);
    txtServerName->setMinimumWidth(kFieldWidth);
    // Otherwise a typed host would choose its first entry, and with it another port and other passwords.
    txtServerName->setInsertPolicy(QComboBox::NoInsert);
    // Lets one host be listed several times, for instance with different ports.
    txtServerName->setDuplicatesEnabled(true);
    txtServerName->setCompleter(nullptr);
    disconnect(txtServerName->lineEdit(), &QLineEdit::editingFinished, txtServerName, nullptr);

    auto* form = new QFormLayout;
    AddField(*form, "lblServerName", kHostText, txtServerName);
    AddField(*form, "lblServerPort", kPortText, txtServerPort);
    AddField(*form, "lblPassword", kPasswordText, txtPassword);
    AddField(*form, "lblAdminPassword", "Admin Password", txtadminPassword);
    AddField(*form, "lblNotes", kNotesText, txtNotes);
    form->addRow(QString(), chkPostFirstNotice);
    return form;
}

void frmConnect::OfferSavedServers()
{
    m_directory.SavedServers.LoadServerList();
    const QList<SavedServer> entries = m_directory.SavedServers.Servers();
    for (const SavedServer& entry : entries)
        txtServerName->addItem(entry.IpAddress);
    // Adding the first item to an empty box selects it. Without this the first host would show
    // beside an empty port and empty passwords.
    txtServerName->setCurrentIndex(-1);

    // Items were added in the order of `entries`, so the second item, index 1, belongs to
    // entries[1]. The lambda keeps its own copy of the list, which stays in step with the box.
    // `activated` comes only from a choice by the user.
    connect(txtServerName, &QComboBox::activated, this, [this, entries](int index) {
        txtServerPort->setText(entries[index].Port);
        txtPassword->setText(entries[index].Password);
        txtadminPassword->setText(entries[index].AdminPassword);
        txtNotes->setText(entries[index].Notes);
    });
}

} // namespace chat
