/*
 * Builds the dialog for the server's options and writes them back when it is accepted. The
 * controls are filled from two sources: the switches from the stored settings, the password and
 * the kick time from the options in force. On accepting, the three start switches go to the
 * settings alone and the other values through SetOption.
 */
#include "game/admin/ui/frmServerOptions.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace game {
namespace {

constexpr int kTextCancel = 2029;
constexpr int kTextOk = 2030;
constexpr int kTextMinimizeToTray = 3057;
constexpr int kTextStartServer = 3059;
constexpr int kTextStartAsSpectator = 3061;
constexpr int kTextStartMinimized = 3063;
constexpr int kTextAllowCommands = 3066;
constexpr int kTextKickInactive = 5034;
constexpr int kTextNever = 5035;
constexpr int kTextMinutes = 5036;
constexpr int kTextStartNote = 5042;
constexpr int kTextAdminPassword = 5043;
constexpr int kTextTitle = 6006;

constexpr int kMinutesPerStep = 5;
constexpr int kSteps = 12;

} // namespace

// StoredSwitch reads m_startup while the members are being initialised, so m_startup has to stay
// declared before the controls.
frmServerOptions::frmServerOptions(Startup& startup, QWidget* parent)
    : OkCancelDialog("frmServerOptions", {kTextTitle, kTextOk, kTextCancel}, parent)
    , m_startup(startup)
    , chkAllowCommands(StoredSwitch("chkAllowCommands", kTextAllowCommands, "AllowCommands"))
    , chkMinimizeToTray(StoredSwitch("chkMinimizeToTray", kTextMinimizeToTray, "MinimizeToTray"))
    , txtSvrPass(PasswordBox("txtSvrPass"))
    , cmbTimeSelector(Named<QComboBox>("cmbTimeSelector"))
    , chkStartasSpectator(StoredSwitch("chkStartasSpectator", kTextStartAsSpectator, "StartAsSpec"))
    , chkStartMinimized(StoredSwitch("chkStartMinimized", kTextStartMinimized, "StartMinimized"))
    , chkStartserver(StoredSwitch("chkStartserver", kTextStartServer, "StartAtLoad"))
{
    txtSvrPass->setText(startup.Options.ServerPass);
    FillTimeSelector();

    AddRow(chkAllowCommands);
    AddRow(chkMinimizeToTray);
    AddRow("Label1", kTextAdminPassword, txtSvrPass);
    AddRow("lblKickInactivePlayerinX", kTextKickInactive, cmbTimeSelector);
    AddNote("Label2", kTextStartNote);
    AddRow(chkStartasSpectator);
    AddRow(chkStartMinimized);
    AddRow(chkStartserver);
    Finish(startup);

    // Enter in the password box does the same as a click on OK.
    connect(txtSvrPass, &QLineEdit::returnPressed, cmdOK, &QPushButton::click);
}

void frmServerOptions::accept()
{
    const QString password = txtSvrPass->text();
    m_startup.SetOption(&GameOptions::AllowCommands, chkAllowCommands->isChecked());
    // A single blank counts as no password; other text, longer runs of blanks included, is passed
    // on as typed.
    m_startup.SetOption(&GameOptions::ServerPass, password == u" " ? QString() : password);
    m_startup.ReportUnkeptKeys();
    m_startup.Settings.SetBoolean("StartMinimized", chkStartMinimized->isChecked());
    m_startup.Settings.SetBoolean("StartAsSpec", chkStartasSpectator->isChecked());
    m_startup.Settings.SetBoolean("StartAtLoad", chkStartserver->isChecked());
    m_startup.SetOption(&GameOptions::MinimizeToTray, chkMinimizeToTray->isChecked());
    // The option holds the position in the list, not minutes: 0 is the entry for never, 3 stands
    // for 3 * 5 = 15 minutes. The box can be typed into, so the position is looked up from its
    // text.
    m_startup.SetOption(&GameOptions::KickInactiveInX, cmbTimeSelector->findText(cmbTimeSelector->currentText()));
    OkCancelDialog::accept();
}

QCheckBox* frmServerOptions::StoredSwitch(const QString& name, int textId, const QString& key) const
{
    auto* box = Captioned<QCheckBox>(name, textId);
    box->setChecked(m_startup.Settings.Boolean(key));
    return box;
}

void frmServerOptions::FillTimeSelector()
{
    cmbTimeSelector->setEditable(true);
    // Typed text must not become an entry, since that could shift the positions that the option
    // stores.
    cmbTimeSelector->setInsertPolicy(QComboBox::NoInsert);
    // Room for the 12 steps and the entry for never, so that the list opens without scrolling.
    cmbTimeSelector->setMaxVisibleItems(kSteps + 1);
    cmbTimeSelector->addItem(m_startup.GetLangText(kTextNever));
    for (int step = 1; step <= kSteps; ++step)
        cmbTimeSelector->addItem(QString::number(step * kMinutesPerStep) + u' ' + m_startup.GetLangText(kTextMinutes));
    cmbTimeSelector->setCurrentIndex(m_startup.Options.KickInactiveInX);
}

} // namespace game
