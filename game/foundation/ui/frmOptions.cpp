/*
 * Builds the options dialog from tables and small frame builders, and stores the values when the
 * user saves. The builders take their start values from m_startup.Options, and controls bound to
 * m_controls hand their values over together in m_controls.Save(). The catalogue folder and the
 * virtual width stay outside that binding, because a change of either needs more than storing: a
 * reopened catalogue or the offer of a restart. Save() therefore checks the folders first, stores
 * the bound values next and deals with the width last. The outcome leaves the dialog as one of its
 * signals.
 */
#include "game/foundation/ui/frmOptions.h"

#include "common/ui/Controls.h"
#include "common/ui/LoadLanguage.h"
#include "common/ui/Prompts.h"
#include "game/foundation/ui/Theming.h"
#include "game/foundation/ui/frmFileDialog.h"
#include "game/foundation/ui/frmSelectFolder.h"
#include "platform/Numbers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace game {
namespace {

using O = GameOptions;

// Numbers of texts in the language table, for GetLangText(). Other captions go to the controls as
// bare numbers, such as 6001 for the window title.
constexpr int kTextNoPictureFolder = 8036;
constexpr int kTextCatalogueDoesNotOpen = 8037;
constexpr int kTextRestartQuestion = 8038;
constexpr int kTextRestartTitle = 8039;
constexpr int kTextChooseCatalogue = 11007;
constexpr int kTextChooseSound = 11008;
// Text of message level 0. The texts of the levels follow one another, so level 3 has text 5119 +
// 3 = 5122.
constexpr int kTextFirstLevel = 5119;
constexpr int kTextNever = 20004;
constexpr int kTextMinutes = 20005;

// Shown in place of a stored level outside 0 to kHighestMessageLevel.
constexpr int kUsualMessageLevel = 3;
// Entries of the interval list after the one for never: 12 steps of 5 minutes reach 60 minutes.
constexpr int kIntervalSteps = 12;
constexpr int kMinutesPerStep = 5;
constexpr int kSwitchesPerColumn = 6;
constexpr int kColumnWidth = 380;
constexpr int kRowSpacing = 3;

// One check box of the general frame. Option points to a member of GameOptions, so a single loop
// can tie each row to its own field.
struct SwitchRow {
    const char* Name;
    bool GameOptions::*Option;
    int Caption;
    int ToolTip;
};

// The order here is the order on screen: six rows down the first column, then six down the second.
// A thirteenth row would start a third column.
constexpr SwitchRow kGeneralSwitches[] = {
    {"chkShowTooltips", &O::OptionsShowTooltips, 3032, 3033},
    {"chkShowCounters", &O::OptionsShowCounters, 3030, 3031},
    {"chkLowerFront", &O::OptionsLowerFront, 3028, 3029},
    {"chkSizeToPlayArea", &O::OptionsDefaultPlayarea, 3026, 3027},
    {"chkVirtualResLimit", &O::OptionsResLimit, 3014, 3015},
    {"chkDownloadMissing", &O::OptionsDownloadMissing, 3018, 3019},
    {"chkLandStack", &O::OptionsLandStack, 3024, 3025},
    {"chkCut", &O::OptionsCutDeck, 3022, 3023},
    {"chkSplitShuffle", &O::OptionsSplitShuffle, 3020, 3021},
    {"chkWriteLog", &O::OptionsWriteLog, 3016, 3017},
    {"chkUseAdvancedLog", &O::UseAdvancedLog, 3085, 0},
    {"chkDownloadPicturesFromInternet", &O::OptionsDownloadPicturesFromInternet, 3012, 3013},
};

// One text box with its browse button, for a folder or a sound file. Box is also the object name
// by which FoldersFrame() finds txtImagePath again.
struct PathRow {
    const char* Box;
    const char* Button;
    QString GameOptions::*Option;
    int Label;
};

constexpr PathRow kFolders[] = {
    {"txtImagePath", "cmdImagePath", &O::ImageDir, 5002},
    {"txtCDImagePath", "cmdCDImagePath", &O::CDImageDir, 5001},
    {"txtSearchPath", "cmdSearchPath", &O::SearchDir, 5024},
    {"TxtDecksPath", "cmdDecksPath", &O::DecksPath, 5134},
};

constexpr PathRow kSounds[] = {
    {"txtSoundActive", "cmdSoundActive", &O::SoundActive, 5012},
    {"txtSoundPhase", "cmdSoundPhase", &O::SoundPhase, 5015},
    {"txtSoundCombat", "cmdSoundCombat", &O::SoundCombat, 5010},
    {"txtSoundDefence", "cmdSoundDefence", &O::SoundDefence, 5009},
    {"txtSoundHandToGrave", "cmdSoundHandToGrave", &O::SoundHandToGrave, 5011},
    {"txtSoundShuffle", "cmdSoundShuffle", &O::SoundShuffle, 5008},
    {"txtSoundReset", "cmdSoundReset", &O::SoundReset, 5013},
    {"txtSoundChat", "cmdSoundChat", &O::SoundChat, 5014},
    {"txtSoundSlap", "cmdSoundSlap", &O::SoundSlap, 5007},
};

// Grids throughout: a form layout would leave the labels, which a theme fills, of different widths.
QGridLayout* Rows(QWidget* frame = nullptr)
{
    // With a frame, the grid becomes that frame's layout at once. Without one it has no parent,
    // and the caller must add it to another layout, which then owns it.
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(kRowSpacing);
    return grid;
}

void AddRow(QGridLayout& grid, int row, QWidget* caption, QWidget* control)
{
    // Only a label can have a buddy, the control that its shortcut key focuses. NetworkFrame()
    // passes check boxes as captions, and these are placed without one.
    if (auto* label = qobject_cast<QLabel*>(caption))
        label->setBuddy(control);
    grid.addWidget(caption, row, 0);
    grid.addWidget(control, row, 1);
    grid.setColumnStretch(1, 1);
}

/// Drops typed characters on their way to a list and its popup.
class TypingDiscarder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<const QKeyEvent*>(event)->text();
        // Arrow keys carry no text, and Enter and Escape carry a control character, so they still
        // work the list. A space counts as printable and is dropped along with letters and digits.
        return !text.isEmpty() && text.front().isPrint();
    }
};

} // namespace

frmOptions::frmOptions(Startup& startup, QWidget* parent)
    : QDialog(parent)
    , m_startup(startup)
    , m_controls(startup)
{
    setObjectName("frmOptions");
    setWindowTitle("6001");

    // The sounds span rows 1 and 2 of the right column, beside both the folders and the history.
    // The other parts take the full width.
    auto* layout = new QGridLayout(this);
    layout->addWidget(GeneralFrame(), 0, 0, 1, 2);
    layout->addWidget(FoldersFrame(), 1, 0);
    layout->addWidget(HistoryFrame(), 2, 0);
    layout->addWidget(SoundsFrame(), 1, 1, 2, 1);
    layout->addWidget(NetworkFrame(), 3, 0, 1, 2);
    layout->addLayout(Buttons(), 4, 0, 1, 2);
    for (const int column : {0, 1}) {
        layout->setColumnStretch(column, 1);
        layout->setColumnMinimumWidth(column, kColumnWidth);
    }
    // Comes last, so that it is given the form with its controls in place.
    PrepareForm(*this, startup);
}

QGroupBox* frmOptions::FoldersFrame()
{
    auto* frame = Captioned<QGroupBox>("Frame2", 4002);
    auto* grid = Rows(frame);

    // Not bound to m_controls: Save() compares this text with Options.MainDir and has to reopen
    // the catalogue before the bound values are stored.
    txtDatabasePath = Named<QLineEdit>("txtDatabasePath", m_startup.Options.MainDir);
    OptionControls::AddPathRow(*grid, 5003, txtDatabasePath, "cmdDatabasePath", [this](const QString& folder) {
        const FileChoice choice{m_startup.GetLangText(kTextChooseCatalogue),
                                "mystral.mdb (mystral.mdb)",
                                "mdb",
                                {},
                                folder + "/mystral.mdb"};
        const QString file = frmFileDialog::ShowOpen(this, choice);
        // The user picks the file, but the option holds its folder: /data/cards/mystral.mdb gives
        // /data/cards. An empty answer goes back unchanged.
        return file.isEmpty() ? file : QFileInfo(file).absolutePath();
    });

    const auto pickFolder = [this](const QString& folder) {
        frmSelectFolder picker(folder, this);
        return picker.exec() == Accepted ? picker.Folder() : QString();
    };
    for (const PathRow& row : kFolders)
        OptionControls::AddPathRow(*grid, row.Label, m_controls.TextBox(row.Box, row.Option), row.Button, pickFolder);
    // Can be found only after the loop has created the box and the grid has put it into the frame.
    // Save() uses the pointer to check the folder and to return the focus.
    txtImagePath = frame->findChild<QLineEdit*>("txtImagePath");
    return frame;
}

QGroupBox* frmOptions::SoundsFrame()
{
    auto* frame = Captioned<QGroupBox>("Frame3", 4034);
    auto* grid = Rows(frame);
    grid->addWidget(m_controls.Switch("chkEnableSounds", &O::EnableSounds, 3037), 0, 0, 1, 3);

    const auto pickSound = [this](const QString& path) {
        return frmFileDialog::ShowOpen(this, {m_startup.GetLangText(kTextChooseSound), "Sound File (*.wav)", "wav",
                                              m_startup.Folder.File("Sounds"), path});
    };
    for (const PathRow& row : kSounds)
        OptionControls::AddPathRow(*grid, row.Label, m_controls.TextBox(row.Box, row.Option), row.Button, pickSound);
    return frame;
}

QGroupBox* frmOptions::GeneralFrame()
{
    auto* frame = Captioned<QGroupBox>("Frame1", 4008);
    auto* grid = Rows(frame);
    grid->setHorizontalSpacing(24);
    for (int index = 0; const SwitchRow& row : kGeneralSwitches) {
        // Row and column follow from the running index: entry 7 goes to row 7 % 6 = 1 and column 7
        // / 6 = 1.
        grid->addWidget(m_controls.Switch(row.Name, row.Option, row.Caption, row.ToolTip), index % kSwitchesPerColumn,
                        index / kSwitchesPerColumn);
        ++index;
    }
    // columnCount() is read after the loop, so this block lands to the right of the last switch
    // column, which is column 2 for twelve switches.
    grid->addLayout(TableRows(), 0, grid->columnCount(), kSwitchesPerColumn, 1);
    return frame;
}

QLayout* frmOptions::TableRows()
{
    const int life = m_startup.Options.DefaultLife;
    auto* txtDefaultLife = Named<QLineEdit>("txtDefaultLife", QString::number(life));
    // Text that does not parse as a 16-bit number leaves the value that the dialog opened with.
    m_controls.Bind(&O::DefaultLife, [=] { return ParseInt16(txtDefaultLife->text()).value_or(life); });

    auto* widthLabel = Captioned<QLabel>("Label3", 5006);
    cmbVRes = Named<QComboBox>("cmbVRes");
    cmbVRes->addItems({"1024", "1152", "1280", "1600"});
    // findText() gives -1 for a stored width that is not among the four, and the box then shows no
    // choice.
    cmbVRes->setCurrentIndex(cmbVRes->findText(QString::number(m_startup.Options.VirtualWidth)));
    cmbVRes->setToolTip("20001");
    widthLabel->setToolTip(cmbVRes->toolTip());

    auto* cmdLanguage = Captioned<QPushButton>("cmdLanguage", 8112);
    // Keeps Enter in a text field from opening the language choice.
    cmdLanguage->setAutoDefault(false);
    connect(cmdLanguage, &QPushButton::clicked, this, &frmOptions::ChooseLanguage);

    auto* rows = new QGridLayout;
    rows->setSpacing(6);
    AddRow(*rows, 0, Captioned<QLabel>("lblLife", 6013), txtDefaultLife);
    AddRow(*rows, 1, widthLabel, cmbVRes);
    rows->addWidget(cmdLanguage, 2, 0, 1, 2);
    rows->setRowStretch(3, 1);
    return rows;
}

QGroupBox* frmOptions::HistoryFrame()
{
    auto* frame = Captioned<QGroupBox>("fraHistory", 20002);
    auto* rows = Rows(frame);
    AddRow(*rows, 0, Captioned<QLabel>("lblPredif1", 5017), m_controls.TextBox("TxtPredif1", &O::Sentence1));
    AddRow(*rows, 1, Captioned<QLabel>("lblPredif2", 5016), m_controls.TextBox("TxtPredif2", &O::Sentence2));
    rows->addWidget(Captioned<QLabel>("lblMsgLevel", 5118), 2, 0);
    rows->addLayout(MessageLevelRow(), 2, 1);
    rows->addWidget(m_controls.Switch("chkTimeStampChat", &O::TimeStampChat, 5133), 3, 0, 1, 2);
    return frame;
}

QLayout* frmOptions::MessageLevelRow()
{
    const int level = m_startup.Options.MessageLevel;
    auto* sldVerbose = Named<QSlider>("sldVerbose", Qt::Horizontal);
    sldVerbose->setAccessibleName("5118");
    sldVerbose->setRange(0, kHighestMessageLevel);
    sldVerbose->setPageStep(1);
    sldVerbose->setTickPosition(QSlider::TicksBelow);
    sldVerbose->setFixedWidth(90);
    // Set before the slot below is connected, so opening the dialog does not write to Options. A
    // stored level of -1 shows as 3.
    sldVerbose->setValue(level >= 0 && level <= kHighestMessageLevel ? level : kUsualMessageLevel);
    m_controls.Bind(&O::MessageLevel, [=] { return sldVerbose->value(); });

    auto* status = Captioned<QLabel>("lblMsgLevelStatus", kTextFirstLevel + sldVerbose->value());
    // Writes straight into Options, without waiting for Save(), and looks the text up itself:
    // level 1 shows text 5120.
    connect(sldVerbose, &QSlider::valueChanged, this, [this, status](int value) {
        m_startup.Options.MessageLevel = value;
        status->setText(m_startup.GetLangText(kTextFirstLevel + value));
    });

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(sldVerbose);
    row->addWidget(status, 1);
    return row;
}

QGroupBox* frmOptions::NetworkFrame()
{
    auto* cmbIPChecker = Named<QComboBox>("cmbIPChecker");
    cmbIPChecker->setAccessibleName("5033");
    cmbIPChecker->setEditable(true);
    cmbIPChecker->setInsertPolicy(QComboBox::NoInsert);
    for (const char* site : kPublicAddressSites)
        cmbIPChecker->addItem(site);
    // The box is editable, so a stored site appears even when it is not in the list. A typed one
    // is used without being added, because of NoInsert.
    cmbIPChecker->setCurrentText(m_startup.Options.IPAddressSite);
    m_controls.Bind(&O::IPAddressSite, [=] { return cmbIPChecker->currentText(); });

    auto* serving = Rows();
    AddRow(*serving, 0, m_controls.Switch("chkCheckPubIP", &O::CheckPublicIP, 5033), cmbIPChecker);
    AddRow(*serving, 1, m_controls.Switch("chkServerInfo", &O::MakeServerInfoFile, 3152), IntervalList());
    serving->setRowStretch(2, 1);

    auto* frame = Captioned<QGroupBox>("fraNetwork", 20003);
    auto* columns = new QHBoxLayout(frame);
    columns->addLayout(serving, 1);
    columns->addSpacing(18);
    columns->addLayout(DisconnectRows(), 1);
    return frame;
}

QComboBox* frmOptions::IntervalList()
{
    // The member has to be set before NameIntervals(), which works on it.
    auto* list = cmbSIInterval = Named<QComboBox>("cmbSIInterval");
    list->setAccessibleName("3152");
    // Thirteen blank entries, 0 to 12. They must exist before setItemText() can name them.
    for (int step = 0; step <= kIntervalSteps; ++step)
        list->addItem({});
    NameIntervals();
    // Typing "5" would pick "50 Minutes": an interval is chosen from the list only.
    auto* discarder = new TypingDiscarder(list);
    list->installEventFilter(discarder);
    // The popup receives its own key presses while it is open, so the filter is needed on both.
    list->view()->installEventFilter(discarder);

    const int interval = m_startup.Options.ServerInfoInterval;
    // The option is the index itself: 3 means 15 minutes. A stored number outside 0 to 12 selects
    // nothing, and the getter below then returns it unchanged.
    list->setCurrentIndex(interval);
    m_controls.Bind(&O::ServerInfoInterval, [=] { return list->currentIndex() < 0 ? interval : list->currentIndex(); });
    return list;
}

// Also after a change of language, which the form's translation does not reach: the texts have arguments.
void frmOptions::NameIntervals()
{
    cmbSIInterval->setItemText(0, m_startup.GetLangText(kTextNever));
    for (int step = 1; step <= kIntervalSteps; ++step)
        cmbSIInterval->setItemText(step, m_startup.GetLangText(kTextMinutes, step * kMinutesPerStep));
}

QLayout* frmOptions::DisconnectRows()
{
    const int setting = m_startup.Options.DisconnectSetting;
    auto* action = Captioned<QGroupBox>("Frame4", 20006);
    auto* optRemoveTray = Captioned<QRadioButton>("optRemoveTray", 3150);
    auto* optLeaveTray = Captioned<QRadioButton>("optLeaveTray", 3151);
    auto* choices = new QVBoxLayout(action);
    choices->setContentsMargins(6, 3, 6, 3);
    choices->setSpacing(0);
    choices->addWidget(optRemoveTray);
    choices->addWidget(optLeaveTray);
    (setting & kDisconnectLeavesSeat ? optLeaveTray : optRemoveTray)->setChecked(true);

    auto* silent = Captioned<QCheckBox>("chkDisableDisconnectPopup", 3149);
    silent->setChecked(setting & kDisconnectWithoutAsking);
    // The connection reports only later changes, so the first state is set by hand. The seat
    // choice can be changed only while the box is ticked.
    action->setEnabled(silent->isChecked());
    connect(silent, &QCheckBox::toggled, action, &QWidget::setEnabled);
    m_controls.Bind(&O::DisconnectSetting, [=] {
        // The seat choice is read even while it is disabled, so it survives when the box is
        // unticked.
        return (silent->isChecked() ? kDisconnectWithoutAsking : 0)
               | (optLeaveTray->isChecked() ? kDisconnectLeavesSeat : kDisconnectRemovesSeat);
    });

    auto* grid = Rows();
    grid->addWidget(Captioned<QLabel>("lblAction", 5135), 0, 0);
    grid->addWidget(silent, 1, 0);
    grid->addWidget(action, 0, 1, 3, 1);
    grid->setHorizontalSpacing(18);
    grid->setRowStretch(2, 1);
    return grid;
}

QLayout* frmOptions::Buttons()
{
    auto* cmdSave = Captioned<QPushButton>("cmdSave", 2006);
    auto* cmdCancel = Captioned<QPushButton>("cmdCancel", 2005);
    connect(cmdSave, &QPushButton::clicked, this, &frmOptions::Save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdSave);
    row->addWidget(cmdCancel);
    return row;
}

void frmOptions::Save()
{
    // Checked before anything is stored. The dialog stays open with the focus in the box, so that
    // the path can be corrected.
    if (!QFileInfo(ResolvePath(txtImagePath->text())).isDir()) {
        ShowMessage(this, {m_startup.GetLangText(kTextNoPictureFolder), {}, QMessageBox::Warning});
        txtImagePath->setFocus();
        return;
    }
    // An unchanged folder is not reopened. After a failure the bound values stay unstored, and the
    // dialog is closed before Failed goes out.
    if (txtDatabasePath->text() != m_startup.Options.MainDir && !ReopenCatalogue()) {
        reject();
        emit Failed();
        return;
    }

    m_controls.Save();
    emit Saved();
    // The width is not bound, so Options still holds the old one here, even after
    // m_controls.Save().
    if (ChosenWidth() != m_startup.Options.VirtualWidth)
        StoreWidthAndOfferRestart();
    accept();
}

bool frmOptions::ReopenCatalogue()
{
    const QString folder = txtDatabasePath->text();
    m_startup.SetOption(&O::MainDir, folder);
    const Result opened = m_startup.Db.Open(folder, m_startup.Folder.Path());
    if (opened)
        return true;

    // The usual report does not wait, and would go with the program before it was read.
    const QString report =
        ErrorReporter::Compose(m_startup.GetLangText(kTextCatalogueDoesNotOpen, folder), opened.Error());
    m_startup.WriteLog(report);
    ShowMessage(this, {report, {}, QMessageBox::Warning});
    return false;
}

void frmOptions::ChooseLanguage()
{
    // Kept for comparison: choosing the same language again renews the texts but offers no
    // restart.
    const int before = m_startup.Language.Language();
    if (!LoadLanguage(m_startup.Language, m_startup.Folder, m_startup.Settings, LanguageChoice::Ask, this)) {
        reject();
        emit Failed();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        TranslateForm(*window, m_startup.Language);
    NameIntervals();
    // Stores the width now shown in the list as well, although Save() has not run.
    if (m_startup.Language.Language() != before)
        StoreWidthAndOfferRestart();
}

int frmOptions::ChosenWidth() const
{
    // Text that does not parse counts as no change, because the stored width comes back.
    return ParseInt16(cmbVRes->currentText()).value_or(m_startup.Options.VirtualWidth);
}

void frmOptions::StoreWidthAndOfferRestart()
{
    // Stored before the question, so the width is kept when the user declines.
    m_startup.SetOption(&O::VirtualWidth, ChosenWidth());
    if (!Confirm(this, m_startup.GetLangText(kTextRestartQuestion), m_startup.GetLangText(kTextRestartTitle)))
        return;

    // Set before the signal, whose receivers may count on it.
    m_startup.RestartOnExit = true;
    reject();
    emit RestartRequested();
}

} // namespace game
