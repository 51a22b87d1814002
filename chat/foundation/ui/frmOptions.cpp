#include "chat/foundation/ui/frmOptions.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/IgnoreEditor.h"
#include "chat/foundation/ui/Layouts.h"
#include "chat/foundation/ui/ShortcutEditor.h"
#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

namespace chat {
namespace {

constexpr int kShortFieldWidth = 70;
constexpr QSize kDialogSize(450, 460);

const QStringList kBanMaskExamples = {"*!*@*.example.com", "*!user@*.example.com", "nick!user@*.example.com",
                                      "nick!user@host.example.com"};

/// A list whose entries are the only choices. A typed letter would jump to another entry unnoticed.
class ChoiceList : public QComboBox {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.front().isPrint() && event->key() != Qt::Key_Space)
            event->accept();
        else
            QComboBox::keyPressEvent(event);
    }
};

/// A page whose controls run from the top.
QWidget* Page(const QList<QWidget*>& controls, QLayout* fields = nullptr)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QWidget* control : controls)
        layout->addWidget(control, 0, Qt::AlignLeft);
    if (fields)
        layout->addLayout(fields);
    layout->addStretch();
    return page;
}

} // namespace

frmOptions::frmOptions(modGlobals& globals, QWidget* parent)
    : QDialog(parent)
    , m_globals(globals)
    , picOptions(Named<QStackedWidget>("picOptions"))
    , m_pageArea(new QStackedWidget)
    , cmbServers(Named<ChoiceList>("cmbServers"))
    , txtPort(Named<QLineEdit>("txtPort", globals.Settings.Port))
    , cmbBanMask(Named<ChoiceList>("cmbBanMask"))
    , lstJoins(Named<QListWidget>("lstJoins"))
    , txtAdInterval(Named<QLineEdit>("txtAdInterval", QString::number(globals.Settings.NoticeInterval)))
    , Text1(Named<QLineEdit>("Text1", globals.Settings.CustomMessage))
    , picIgnore(new IgnoreEditor(globals.IgnoreList))
    , PicCmdSC(new ShortcutEditor(globals.CommandShortcuts))
{
    setObjectName("frmOptions");
    setWindowTitle("Options");
    m_pageArea->setFrameShape(QFrame::StyledPanel);
    m_pageArea->addWidget(picOptions);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(BuildTabs());
    layout->addWidget(m_pageArea, 1);
    m_buttons = BuildButtons();
    layout->addWidget(m_buttons);

    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    TranslateForm(*this, globals);
    ApplyTheme(*this, globals.Theme);
    resize(kDialogSize);
}

// Enter and Esc would close the whole dialog from within a list editor.
void frmOptions::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

QWidget* frmOptions::BuildIrcPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Switch("ChkUseLogChat", "Log Chat", &ChatSettings::WriteLog));
    layout->addWidget(Switch("chkAdvancedLogging", "Use Advanced Logging", &ChatSettings::UseAdvancedLog));
    layout->addWidget(Switch("chkSeparteLogs", "Use Separate Logs for Each Window", &ChatSettings::IndividualLog));
    layout->addWidget(Switch("chkShowTimestamp", "Show Timestamp", &ChatSettings::TimeStampChat));
    layout->addLayout(BuildServerFields());
    layout->addWidget(Switch("chkRegisterNicks", "Register Nicks with Nickserv", &ChatSettings::RegisterNicks));
    layout->addLayout(ButtonRow({Switch("chkEnableIgnoreList", "Enable Auto Ignore List", &ChatSettings::EnableIgnore),
                                 EditorButton("cmdEditIgnoreList", "Edit", picIgnore)},
                                {}));
    layout->addLayout(BuildAutoJoins(), 1);
    return page;
}

QLayout* frmOptions::BuildServerFields()
{
    const ChatSettings& settings = m_globals.Settings;
    cmbServers->addItems(m_globals.IrcServers);
    if (!m_globals.IrcServers.contains(settings.Server))
        cmbServers->addItem(settings.Server);
    cmbServers->setCurrentText(settings.Server);
    cmbBanMask->addItems(kBanMaskExamples);
    cmbBanMask->setCurrentIndex(std::clamp(settings.BanMask, 0, cmbBanMask->count() - 1));
    txtPort->setFixedWidth(kShortFieldWidth);

    auto* form = new QFormLayout;
    AddField(*form, "lblServer", "IRC Server:", cmbServers);
    AddField(*form, "Label2", "Port", txtPort);
    AddField(*form, "lblBanType", "Ban Type", cmbBanMask);
    return form;
}

QLayout* frmOptions::BuildAutoJoins()
{
    lstJoins->addItems(m_globals.AutoJoinChannels.Items());
    auto* label = Named<QLabel>("lblAutojoins", "Auto Joins:");
    label->setBuddy(lstJoins);

    auto* cmdAddJoin = Named<QPushButton>("cmdAddJoin", "Add Join");
    auto* cmdRemoveJoin = Named<QPushButton>("cmdRemoveJoin", "Remove Join");
    connect(cmdAddJoin, &QPushButton::clicked, this, &frmOptions::AddJoin);
    connect(cmdRemoveJoin, &QPushButton::clicked, this, [this] { qDeleteAll(lstJoins->selectedItems()); });

    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(lstJoins, 1, 0);
    grid->addLayout(ButtonColumn({cmdAddJoin, cmdRemoveJoin}), 1, 1);
    return grid;
}

QWidget* frmOptions::BuildOrliskPage()
{
    auto* cmdThemes = Named<QPushButton>("cmdThemes", "Theme");
    connect(cmdThemes, &QPushButton::clicked, this, &frmOptions::ThemeRequested);
    return Page(
        {Switch("chkAutoShowServerList", "Auto Show Server List", &ChatSettings::AutoShowServerList), cmdThemes});
}

QWidget* frmOptions::BuildTavrunePage()
{
    txtAdInterval->setValidator(new QIntValidator(0, std::numeric_limits<qint16>::max(), this));
    txtAdInterval->setFixedWidth(kShortFieldWidth);

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    AddField(*form, "Label1", "Advertise / Populate Servers Every (Min)", txtAdInterval);
    AddField(*form, "Label3", "Custom Ad Text:", Text1);
    return Page(
        {Switch("chkAutoAdvertise", "Auto Advertise Your Managed Public Servers", &ChatSettings::AutoAdvertise),
         Switch("ChkPopulatePublicServers", "Populate Public Servers (When not serving)", &ChatSettings::QueryServers),
         Switch("chkShortAd", "Short Style Ad", &ChatSettings::ShortStyleAd)},
        form);
}

QWidget* frmOptions::BuildMiscPage()
{
    return Page({EditorButton("CmdEditIRCCommandShortcuts", "IRC Command Shortucts", PicCmdSC)});
}

QWidget* frmOptions::BuildTabs()
{
    auto* tbsOptions = Named<QTabBar>("tbsOptions");
    tbsOptions->setDrawBase(false);
    tbsOptions->setExpanding(false);
    tbsOptions->setUsesScrollButtons(false);
    const auto addPage = [&](const QString& caption, QWidget* page) {
        tbsOptions->addTab(caption);
        picOptions->addWidget(page);
    };
    addPage("IRC Options", BuildIrcPage());
    addPage("Orlisk Options", BuildOrliskPage());
    addPage("Tavrune Options", BuildTavrunePage());
    addPage("Misc.", BuildMiscPage());

    connect(tbsOptions, &QTabBar::currentChanged, picOptions, &QStackedWidget::setCurrentIndex);
    connect(new QShortcut(Qt::CTRL | Qt::Key_Tab, this), &QShortcut::activated, this,
            [tbsOptions] { tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % tbsOptions->count()); });
    return tbsOptions;
}

QWidget* frmOptions::BuildButtons()
{
    auto* cmdOK = Named<QPushButton>("cmdOK", "OK");
    auto* cmdCancel = Named<QPushButton>("cmdCancel", "Cancel");
    auto* cmdApply = Named<QPushButton>("cmdApply", "Apply");
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::Apply);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::Apply);

    auto* row = new QWidget;
    row->setLayout(ButtonRow({}, {cmdOK, cmdCancel, cmdApply}));
    row->layout()->setContentsMargins(0, 10, 0, 0);
    return row;
}

QCheckBox* frmOptions::Switch(const QString& name, const QString& caption, bool ChatSettings::*setting)
{
    auto* box = Named<QCheckBox>(name, caption);
    box->setChecked(m_globals.Settings.*setting);
    m_switches.append({box, setting});
    return box;
}

QPushButton* frmOptions::EditorButton(const QString& name, const QString& caption, ListEditor* editor)
{
    const auto showPanel = [this](QWidget* panel) {
        m_pageArea->setCurrentWidget(panel);
        m_buttons->setEnabled(panel == picOptions);
    };
    m_pageArea->addWidget(editor);

    auto* button = Named<QPushButton>(name, caption);
    connect(editor, &ListEditor::Finished, this, [this, button, showPanel] {
        showPanel(picOptions);
        if (button->isVisible())
            button->setFocus();
    });
    connect(button, &QPushButton::clicked, this, [editor, showPanel] {
        showPanel(editor);
        editor->Begin();
    });
    return button;
}

void frmOptions::AddJoin()
{
    const Question question{"Enter a channel name, Must begin with a legal channel character:", "Add AutoJoin"};
    const QString channel = AskText(this, question).value_or(QString());
    if (channel.startsWith(u'#') || channel.startsWith(u'&'))
        lstJoins->addItem(channel);
}

void frmOptions::Apply()
{
    ApplySettings();
    ApplyLists();
}

void frmOptions::ApplySettings()
{
    ChatSettings& settings = m_globals.Settings;
    for (const auto& [box, setting] : std::as_const(m_switches))
        settings.*setting = box->isChecked();
    settings.NoticeInterval = ParseInt16(txtAdInterval->text()).value_or(settings.NoticeInterval);
    settings.Port = txtPort->text();
    settings.Server = cmbServers->currentText();
    settings.BanMask = cmbBanMask->currentIndex();
    settings.CustomMessage = Text1->text();
    SaveOptions(m_globals.Store, settings);
}

void frmOptions::ApplyLists()
{
    QStringList channels;
    for (int row = 0; row < lstJoins->count(); ++row)
        channels << lstJoins->item(row)->text();
    m_globals.AutoJoinChannels = MakeAutoJoins(channels, m_globals.DefaultChannel);
    SaveAutoJoins(m_globals.Folder, m_globals.AutoJoinChannels);

    if (picIgnore->Edited()) {
        m_globals.IgnoreList = picIgnore->SaveIgnoreList();
        WriteIgnoreList(m_globals.Folder, m_globals.IgnoreList);
    }
    if (PicCmdSC->Edited()) {
        m_globals.CommandShortcuts = PicCmdSC->SaveCommandShortcuts();
        WriteCommandShortcuts(m_globals.Folder, m_globals.CommandShortcuts);
    }
}

} // namespace chat
