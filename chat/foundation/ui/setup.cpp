#include "chat/foundation/ui/setup.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/Layouts.h"
#include "common/ui/Controls.h"
#include "common/ui/LoadLanguage.h"
#include "common/ui/Prompts.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace chat {
namespace {

constexpr int kLongestNickname = 25;
constexpr int kFieldWidth = 200;

constexpr int kLanguageText = 8112;
constexpr int kRestartQuestion = 8038;
constexpr int kRestartTitle = 8039;

} // namespace

setup::setup(modGlobals& globals, QWidget* parent)
    : QDialog(parent)
    , m_globals(globals)
    , txtPassword(PasswordBox("txtPassword"))
    , txtEmail(Named<QLineEdit>("txtEmail"))
{
    setObjectName("setup");
    setWindowTitle("Settings");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(BuildFields());
    layout->addSpacing(kGapAboveButtons);
    layout->addLayout(BuildButtons());
    TranslateForm(*this, globals);
    ApplyTheme(*this, globals.Theme);

    txtNick[0]->setText(StoredPlayerName(globals.Store));
    txtNick[0]->selectAll();
    txtNick[1]->setText(globals.Settings.Alternate1);
    txtNick[2]->setText(globals.Settings.Alternate2);
    txtPassword->setText(globals.Settings.ChatPassword);
    txtEmail->setText(globals.Settings.Email);
}

void setup::accept()
{
    ChatSettings& settings = m_globals.Settings;
    settings.ChatPassword = txtPassword->text();
    settings.Email = txtEmail->text();
    settings.Alternate1 = txtNick[1]->text();
    settings.Alternate2 = txtNick[2]->text();

    const RegKeys key = m_globals.ChatKey();
    key.SetPassword("ChatPassword", settings.ChatPassword);
    key.SetRegValue("Email", settings.Email);
    key.SetRegValue("PlayerName", txtNick[0]->text());
    key.SetRegValue("Alternate1", settings.Alternate1);
    key.SetRegValue("Alternate2", settings.Alternate2);
    ReportUnkeptKeys(this, m_globals);
    QDialog::accept();
}

QLayout* setup::BuildFields()
{
    auto* form = new QFormLayout;
    const std::array captions = {"Nickname:", "Alternate 1:", "Alternate 2:"};
    for (size_t index = 0; index < txtNick.size(); ++index) {
        txtNick[index] = Named<QLineEdit>("txtNick" + QString::number(index));
        txtNick[index]->setMaxLength(kLongestNickname);
        txtNick[index]->setMinimumWidth(kFieldWidth);
        AddField(*form, "Label1", captions[index], txtNick[index]);
    }
    AddField(*form, "lblPassword", "Password:", txtPassword);
    AddField(*form, "lblEmail", "E-mail", txtEmail);
    return form;
}

QLayout* setup::BuildButtons()
{
    auto* cmdLanguage = Captioned<QPushButton>("cmdLanguage", kLanguageText);
    auto* cmdTheme = Named<QPushButton>("cmdTheme", "Theme");
    auto* cmdOptions = Named<QPushButton>("cmdOptions", "Options");
    auto* ok = Named<QPushButton>("OK", "&OK");
    auto* cancel = Named<QPushButton>("Cancel", "&Cancel");
    ok->setDefault(true);

    connect(cmdLanguage, &QPushButton::clicked, this, &setup::ChooseLanguage);
    connect(cmdTheme, &QPushButton::clicked, this, &setup::ThemeRequested);
    connect(cmdOptions, &QPushButton::clicked, this, &setup::OptionsRequested);
    connect(ok, &QPushButton::clicked, this, &setup::accept);
    connect(cancel, &QPushButton::clicked, this, &setup::reject);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(14);
    grid->addWidget(cmdLanguage, 0, 0);
    grid->addWidget(cmdTheme, 0, 1);
    grid->addWidget(cmdOptions, 0, 2);
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);
    return grid;
}

void setup::ChooseLanguage()
{
    LanguageTable& texts = m_globals.LanguageTexts;
    const int before = texts.Language();
    if (!LoadLanguage(texts, m_globals.Folder, m_globals.Store, LanguageChoice::Ask, this)) {
        emit ExitRequested();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        TranslateForm(*window, m_globals);
    if (texts.Language() != before
        && Confirm(this, texts.GetLangText(kRestartQuestion), texts.GetLangText(kRestartTitle)))
        emit ExitRequested();
}

} // namespace chat
