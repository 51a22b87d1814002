/*
 * Edits the colours, fonts and other settings of the theme, using the dialog itself as the sample.
 * Colour, font and custom-text changes go straight into m_theme and are followed by Preview(),
 * while the background and the button style wait in their controls until SaveTheme(). Reload() is
 * the way back from theme to controls, and it keeps a copy in m_loaded for reject(). Other windows
 * are told through Changed, after a successful accept() or a reset.
 */
#include "game/foundation/ui/frmTheme.h"

#include "common/ui/ColorRoleEditor.h"
#include "common/ui/Controls.h"
#include "common/ui/FontBox.h"
#include "common/ui/PickColor.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Theming.h"
#include "game/foundation/ui/frmFileDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <array>

namespace game {
namespace {

constexpr int kTextTheme = 4083;
constexpr int kTextLoad = 2075;
constexpr int kTextSave = 2042;
constexpr int kTextChooseBackground = 11009;
constexpr int kTextCannotWrite = 20026;
constexpr int kTextCannotDelete = 20027;

constexpr int kSpacing = 6;
constexpr int kLabelWidth = 130;
constexpr int kColumnWidth = 380;
constexpr int kSampleHeight = 60;

struct ButtonStyle {
    int Name;
    /// The panel colour that goes with the style's buttons; invalid where the theme's own stays.
    QColor Panel;
};

// The position is the style number, used both as the index of the combo box and as
// ThemeValues::ButtonStyle, so the order must stay. Empty braces give an invalid colour, as for
// styles 0 and 6.
constexpr std::array<ButtonStyle, kButtonStyles> kStyles = {{
    {7009, {}},
    {7010, {174, 87, 100}},
    {7011, {137, 179, 224}},
    {7020, {120, 182, 123}},
    {7021, {239, 239, 241}},
    {7019, {97, 112, 114}},
    {7012, {}},
}};

QHBoxLayout* Labelled(int labelId, QWidget* control)
{
    auto* label = new QLabel(QString::number(labelId));
    label->setBuddy(control);
    label->setMinimumWidth(kLabelWidth);
    label->setIndent(4);

    auto* row = new QHBoxLayout;
    row->setSpacing(kSpacing);
    row->addWidget(label);
    row->addWidget(control, 1);
    return row;
}

// A frame or a panel that shows the colour which its own row edits.
QWidget* Around(QWidget* container, QLayout* row)
{
    // The row must not belong to a layout yet, since the container takes it over as its own.
    row->setContentsMargins(4, 4, 4, 4);
    container->setLayout(row);
    return container;
}

} // namespace

frmTheme::frmTheme(Startup& startup, QWidget* parent)
    : QDialog(parent)
    , m_startup(startup)
    , m_theme(startup.Theme)
    , chkUseThemes(Captioned<QCheckBox>("chkUseThemes", 5124))
    , chkCustomtxt(Captioned<QCheckBox>("chkCustomtxt", 20020))
    , txtBackground(Named<QLineEdit>("txtBackground"))
    , cmdButtonStyle(Named<QComboBox>("cmdButtonStyle"))
{
    setObjectName("frmTheme");
    setWindowTitle(QString::number(kTextTheme));

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(14);
    layout->addLayout(LeftColumn(), 0, 0);
    layout->addLayout(RightColumn(), 0, 1);
    layout->addLayout(Buttons(), 1, 0, 1, 2);
    for (const int column : {0, 1}) {
        layout->setColumnStretch(column, 1);
        layout->setColumnMinimumWidth(column, kColumnWidth);
    }

    connect(chkCustomtxt, &QCheckBox::toggled, this, [this](bool custom) {
        m_theme.CustomText = custom;
        Preview();
    });
    TranslateForm(*this, startup.Language);
    // Needs the finished columns: it fills the editors that RoleRow() and FontRow() have entered
    // in m_roles and m_fonts, then draws the first preview.
    Reload();
}

QLayout* frmTheme::LeftColumn()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    column->addWidget(chkUseThemes);
    column->addLayout(RoleRow(ThemeRole::BG, 5127));
    column->addWidget(Around(Captioned<QGroupBox>("fraTheme", kTextTheme), RoleRow(ThemeRole::Frame, 5062)));
    column->addWidget(Around(Named<QFrame>("Picture1"), RoleRow(ThemeRole::Picture, 5128)));
    column->addLayout(RoleRow(ThemeRole::Col, 5059));
    column->addLayout(RoleRow(ThemeRole::Back, 5060));
    column->addLayout(RoleRow(ThemeRole::Button, 5061));
    column->addLayout(ButtonStyleRow());
    column->addLayout(BackgroundRow());
    return column;
}

QLayout* frmTheme::RightColumn()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    column->addLayout(FontRow("txtButtonFont", &ThemeValues::ButtonFont, 2089, 20023));
    column->addLayout(FontRow("txtGridFont", &ThemeValues::GridFont, 2090, 20024));
    column->addLayout(FontRow("txtTextFont", &ThemeValues::TextFont, 2091, 20025));
    column->addLayout(RoleRow(ThemeRole::LabelBG, 5126));
    column->addLayout(RoleRow(ThemeRole::TextBG, 5131));
    column->addWidget(chkCustomtxt);
    column->addLayout(RoleRow(ThemeRole::LabelText, 5132));
    column->addLayout(RoleRow(ThemeRole::Text, 5129));
    column->addLayout(RoleRow(ThemeRole::ButtonText, 5125));
    column->addStretch();
    column->addLayout(Samples());
    return column;
}

QLayout* frmTheme::RoleRow(ThemeRole role, int labelId)
{
    auto* editor = new ColorRoleEditor(role);
    // One row for each role: a second one would replace the first editor here, and Reload() would
    // no longer reach it.
    m_roles.insert(role, editor);
    connect(editor, &ColorRoleEditor::ColorChanged, this, [this, role](const QColor& color) {
        m_theme.Colors[role] = color;
        Preview();
    });
    // The picked colour goes to the editor only. ColorChanged then carries it to the theme and the
    // preview.
    connect(editor, &ColorRoleEditor::PickRequested, this,
            [this, editor] { editor->SetColor(PickColor(editor->Color(), this, m_startup.Settings)); });
    return Labelled(labelId, editor);
}

QLayout* frmTheme::FontRow(const QString& name, QFont ThemeValues::*font, int labelId, int titleId)
{
    auto* box = Named<FontBox>(name, m_startup.GetLangText(titleId));
    // The member pointer is kept with its box, so that Reload() can show each font without knowing
    // its name.
    m_fonts.append({font, box});
    connect(box, &FontBox::FontChosen, this, [this, font](const QFont& chosen) {
        m_theme.*font = chosen;
        Preview();
    });
    return Labelled(labelId, box);
}

QLayout* frmTheme::BackgroundRow()
{
    auto* browse = Named<QPushButton>("cmdBackgroundPath");
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browse->setAccessibleName(QString::number(kTextChooseBackground));
    browse->setToolTip(browse->accessibleName());
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this] {
        const FileChoice choice{m_startup.GetLangText(kTextChooseBackground), "*.jpg", "jpg",
                                m_startup.Folder.File("Images"), txtBackground->text()};
        // A cancelled dialog gives an empty path and leaves the text alone. The theme learns of a
        // new path only in SaveTheme().
        if (const QString path = frmFileDialog::ShowOpen(this, choice); !path.isEmpty())
            txtBackground->setText(path);
    });

    QHBoxLayout* row = Labelled(5004, txtBackground);
    row->addWidget(browse);
    return row;
}

QLayout* frmTheme::ButtonStyleRow()
{
    for (const ButtonStyle& style : kStyles)
        cmdButtonStyle->addItem(m_startup.GetLangText(style.Name));
    // activated reports only the user's choice, so the setCurrentIndex() in Reload() does not
    // replace a loaded panel colour. Style 0 brings back the built-in one, set through the editor
    // so that control and theme agree.
    connect(cmdButtonStyle, &QComboBox::activated, this, [this](int style) {
        if (style == 0)
            m_roles[ThemeRole::Picture]->SetColor(ThemeValues::BuiltInColors()[ThemeRole::Picture]);
    });
    return Labelled(5005, cmdButtonStyle);
}

QLayout* frmTheme::Samples()
{
    auto* grid = Named<QTableWidget>("MSHFlexGrid1", 1, 2);
    grid->setHorizontalHeaderLabels({"A", "B"});
    grid->setItem(0, 0, new QTableWidgetItem("Abc"));
    grid->setItem(0, 1, new QTableWidgetItem("123"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    // The sections stretch to share this fixed area of 120 by 60, which holds the header and a
    // single row.
    grid->setFixedSize(2 * kSampleHeight, kSampleHeight);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    QHBoxLayout* row = Labelled(20021, grid);
    row->addWidget(Named<QLineEdit>("Text1", m_startup.GetLangText(20022)), 1);
    return row;
}

QLayout* frmTheme::Buttons()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kSpacing);
    const auto add = [&](const QString& name, int captionId, void (frmTheme::*action)()) {
        auto* button = Captioned<QPushButton>(name, captionId);
        // Enter in a text field then presses none of these buttons.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    };
    add("cmdLoad", kTextLoad, &frmTheme::LoadFile);
    add("cmdDefault", 7009, &frmTheme::ResetToDefault);
    row->addStretch();
    // accept() and reject() are virtual, so the overrides below run, with their saving and
    // restoring.
    add("CmdOK", kTextSave, &frmTheme::accept);
    add("cmdCancel", 2027, &frmTheme::reject);
    return row;
}

bool frmTheme::SaveTheme()
{
    // Creates the folder before the dialog is pointed at it. An existing one is no error.
    QDir().mkpath(m_startup.Folder.File("Themes"));
    const QString path = frmFileDialog::ShowSave(this, ThemeFileChoice(kTextSave));
    if (path.isEmpty())
        return false;

    // These two controls do not write to the theme while they are edited, so their values are
    // collected just before writing. A cancelled dialog returns earlier and leaves the theme as it
    // was.
    m_theme.Background = txtBackground->text();
    m_theme.ButtonStyle = cmdButtonStyle->currentIndex();
    const Result saved = m_theme.SaveTheme(path);
    if (!saved)
        m_startup.ReportError(m_startup.GetLangText(kTextCannotWrite, path), saved.Error());
    return bool(saved);
}

void frmTheme::accept()
{
    // After a cancelled or failed save the dialog stays open with the edits in place.
    if (!SaveTheme())
        return;

    m_theme.SetUseThemes(chkUseThemes->isChecked());
    // Loaded before Changed goes out, so that the receivers find the finished theme.
    m_theme.LoadTheme();
    emit m_theme.Changed();
    QDialog::accept();
}

void frmTheme::reject()
{
    // Goes back to the values of the last Reload(). Changed is not needed, because Preview() has
    // shown the edits in this dialog only.
    m_theme.Values() = m_loaded;
    QDialog::reject();
}

void frmTheme::Reload()
{
    m_theme.LoadTheme();
    // Copied before the controls are filled, because filling them can run the slots that write to
    // m_theme. The copy must hold what was loaded and nothing else.
    m_loaded = m_theme.Values();

    chkUseThemes->setChecked(m_theme.UseThemes);
    chkCustomtxt->setChecked(m_theme.CustomText);
    txtBackground->setText(m_theme.Background);
    cmdButtonStyle->setCurrentIndex(m_theme.ButtonStyle);
    for (const auto& [role, editor] : m_roles.asKeyValueRange())
        editor->SetColor(m_theme.Colors[role]);
    for (const auto& [font, box] : std::as_const(m_fonts))
        box->ShowFont(m_theme.*font);
    // Draws the form even when no control has changed and so no slot has run.
    Preview();
}

void frmTheme::Preview()
{
    // Reaches this dialog only; the other windows wait for Changed.
    ApplyTheme(*this, m_startup);
}

void frmTheme::LoadFile()
{
    const QString path = frmFileDialog::ShowOpen(this, ThemeFileChoice(kTextLoad));
    if (path.isEmpty())
        return;

    m_theme.ThemePath = path;
    // Drops unsaved edits first. A value that the new file lacks then stays as last loaded, and
    // not as last edited.
    m_theme.Values() = m_loaded;
    Reload();
    // Runs after Reload() has taken its copy, so reject() undoes this colour too. Style 2 sets the
    // panel to 137, 179, 224, while styles 0 and 6 keep the one from the theme.
    if (const QColor panel = kStyles[m_theme.ButtonStyle].Panel; panel.isValid())
        m_roles[ThemeRole::Picture]->SetColor(panel);
}

void frmTheme::ResetToDefault()
{
    // A failure is reported, but the reload and the signal follow either way, so the controls and
    // the other windows show what the theme now holds. m_loaded is renewed as well, so a later
    // reject() does not bring back the theme from before the reset.
    if (const Result reset = m_theme.ResetTheme(); !reset)
        m_startup.ReportError(m_startup.GetLangText(kTextCannotDelete, m_theme.ThemePath), reset.Error());
    Reload();
    emit m_theme.Changed();
}

FileChoice frmTheme::ThemeFileChoice(int titleId) const
{
    // Serves loading and saving alike, which differ only in the title. Both are given the Themes
    // folder and the path of the present theme.
    return {m_startup.GetLangText(titleId), "Tavrune Color Theme (*.rgb)", "rgb", m_startup.Folder.File("Themes"),
            m_theme.ThemePath};
}

} // namespace game
