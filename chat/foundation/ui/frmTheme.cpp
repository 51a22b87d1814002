#include "chat/foundation/ui/frmTheme.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/CategoryEditor.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/Layouts.h"
#include "common/ui/ColorRoleEditor.h"
#include "common/ui/Controls.h"
#include "common/ui/FileDialog.h"
#include "common/ui/FontBox.h"
#include "common/ui/PickColor.h"
#include "platform/Files.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace chat {
namespace {

constexpr int kTitleText = 4083;
constexpr int kUseThemesText = 5124;
constexpr int kLoadText = 2075;
constexpr int kDefaultText = 7009;
constexpr int kSaveText = 2042;
constexpr int kCustomTextHint = 23001;
constexpr int kNotSavedText = 23002;

struct FontRow {
    const char* Box;
    const char* Label;
    int Caption;
    const char* ChooserTitle;
    QFont Modthemes::*Font;
};

constexpr FontRow kFontRows[] = {
    {"txtButtonFont", "lblButtonFont", 2089, "Choose Button / Label Font", &Modthemes::ButtonFont},
    {"txtGridFont", "lblGridFont", 2090, "Choose Grid Font", &Modthemes::GridFont},
    {"txtTextFont", "LblTextFont", 2091, "Text/ComboBox Font", &Modthemes::TextFont},
};

struct RoleRow {
    ThemeRole Role;
    const char* Label;
    int Caption;
};

// Two to a row: a background, and the text on it.
constexpr RoleRow kRoleRows[] = {
    {ThemeRole::BG, "Label3", 5127},      {ThemeRole::Back, "Label9", 5060},
    {ThemeRole::Button, "Label16", 5061}, {ThemeRole::ButtonText, "Label18", 5125},
    {ThemeRole::LabelBG, "Label5", 5126}, {ThemeRole::LabelText, "Label11", 5132},
    {ThemeRole::TextBG, "Label10", 5131}, {ThemeRole::Text, "Label8", 5129},
};

} // namespace

frmTheme::frmTheme(modGlobals& globals, QWidget* parent)
    : QDialog(parent)
    , m_globals(globals)
    , m_theme(globals.Theme)
    , m_categories(new CategoryEditor(m_theme))
    , chkUseThemes(Captioned<QCheckBox>("chkUseThemes", kUseThemesText))
    , chkCustomtxt(Named<QCheckBox>("chkCustomtxt"))
{
    setObjectName("frmTheme");
    setWindowTitle(QString::number(kTitleText));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(chkUseThemes, 0, Qt::AlignLeft);
    layout->addLayout(BuildFonts());
    layout->addLayout(BuildColors());
    layout->addWidget(m_categories);
    layout->addLayout(BuildButtons());

    chkCustomtxt->setToolTip(QString::number(kCustomTextHint));
    chkCustomtxt->setAccessibleName(QString::number(kCustomTextHint));
    connect(chkCustomtxt, &QCheckBox::toggled, this, [this](bool checked) {
        m_theme.CustomTextColors = checked;
        Repaint();
    });
    connect(m_categories, &CategoryEditor::FontChanged, this, &frmTheme::Repaint);

    TranslateForm(*this, globals);
    Reload();
}

bool frmTheme::SaveTheme()
{
    const QString path = ChooseFile(QFileDialog::AcceptSave);
    if (path.isEmpty())
        return false;
    if (const Result written = WriteLines(path, m_theme.ToLines()); !written) {
        ReportError(this, m_globals.LanguageTexts.GetLangText(kNotSavedText), written.Error());
        return false;
    }
    m_globals.Settings.ThemePath = path;
    m_globals.ChatKey().SetRegValue("ThemePath", path);
    return true;
}

void frmTheme::accept()
{
    if (!SaveTheme())
        return;
    m_globals.ChatKey().SetBoolean("UseThemes", chkUseThemes->isChecked());
    m_globals.LoadTheme();
    QDialog::accept();
}

void frmTheme::reject()
{
    m_globals.LoadTheme();
    QDialog::reject();
}

QLayout* frmTheme::BuildFonts()
{
    auto* form = new QFormLayout;
    form->setVerticalSpacing(3);
    for (const FontRow& row : kFontRows) {
        auto* box = Named<FontBox>(row.Box, row.ChooserTitle);
        connect(box, &FontBox::FontChosen, this, [this, field = row.Font](const QFont& font) {
            m_theme.*field = font;
            Repaint();
        });
        AddField(*form, row.Label, row.Caption, box);
        m_fontBoxes.append({box, row.Font});
    }
    return form;
}

QLayout* frmTheme::BuildColors()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    for (int index = 0; index < std::ssize(kRoleRows); ++index) {
        const RoleRow& row = kRoleRows[index];
        QList<QWidget*> extras;
        if (row.Role == ThemeRole::ButtonText)
            extras << chkCustomtxt;
        const int column = index % 2 * 2;
        QLayout* caption = ButtonRow({Captioned<QLabel>(row.Label, row.Caption)}, extras);
        caption->setSpacing(6);
        grid->addLayout(caption, index / 2, column, Qt::AlignVCenter);
        grid->addWidget(BuildRole(row.Role), index / 2, column + 1);
        grid->setColumnStretch(column + 1, 1);
    }
    return grid;
}

QWidget* frmTheme::BuildRole(ThemeRole role)
{
    auto* editor = new ColorRoleEditor(role);
    connect(editor, &ColorRoleEditor::ColorChanged, this, [this, role](const QColor& color) {
        m_theme.ThemeColors[role] = color;
        Repaint();
    });
    connect(editor, &ColorRoleEditor::PickRequested, this, [this, editor] {
        editor->SetColor(PickColor(editor->Color(), this, m_globals.Store, m_globals.ChatKey().KeyOf("CustomColors")));
    });
    m_roleEditors.append({editor, role});
    return editor;
}

QLayout* frmTheme::BuildButtons()
{
    auto* cmdLoad = Captioned<QPushButton>("cmdLoad", kLoadText);
    auto* cmdDefault = Captioned<QPushButton>("cmdDefault", kDefaultText);
    auto* cmdOK = Captioned<QPushButton>("CmdOK", kSaveText);
    auto* cmdCancel = Captioned<QPushButton>("cmdCancel", kCancelText);
    cmdOK->setDefault(true);
    connect(cmdLoad, &QPushButton::clicked, this, &frmTheme::Load);
    connect(cmdDefault, &QPushButton::clicked, this, &frmTheme::ResetToDefault);
    connect(cmdOK, &QPushButton::clicked, this, &frmTheme::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTheme::reject);
    return ButtonRow({cmdLoad, cmdDefault}, {cmdOK, cmdCancel});
}

void frmTheme::Reload()
{
    m_globals.LoadTheme();
    chkUseThemes->setChecked(m_theme.UseThemes);
    chkCustomtxt->setChecked(m_theme.CustomTextColors);
    for (const auto& [editor, role] : std::as_const(m_roleEditors))
        editor->SetColor(m_theme.ThemeColors[role]);
    Repaint();
}

void frmTheme::Repaint()
{
    for (const auto& [box, font] : std::as_const(m_fontBoxes))
        box->ShowFont(m_theme.*font);
    PaintTheme(*this, m_theme);
    m_categories->ShowSamples();
}

void frmTheme::Load()
{
    const QString path = ChooseFile(QFileDialog::AcceptOpen);
    if (path.isEmpty())
        return;
    m_globals.Settings.ThemePath = path;
    Reload();
}

void frmTheme::ResetToDefault()
{
    m_globals.Settings.ThemePath = m_globals.DefaultThemePath();
    m_globals.ChatKey().SetBoolean("UseThemes", false);
    m_globals.ChatKey().SetRegValue("ThemePath", m_globals.Settings.ThemePath);
    QFile::remove(m_globals.Settings.ThemePath);
    Reload();
}

QString frmTheme::ChooseFile(QFileDialog::AcceptMode mode)
{
    const bool saving = mode == QFileDialog::AcceptSave;
    QFileDialog chooser(this, m_globals.LanguageTexts.GetLangText(saving ? kSaveText : kLoadText),
                        m_globals.Folder.File("Themes"), "Tavrune Chat Theme (*.OrlTheme)");
    chooser.setAcceptMode(mode);
    chooser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser.setDefaultSuffix("OrlTheme");
    if (const QString current = ResolvePath(m_globals.Settings.ThemePath); QFile::exists(current))
        chooser.selectFile(current);
    return ChooseFiles(chooser).value(0);
}

} // namespace chat
