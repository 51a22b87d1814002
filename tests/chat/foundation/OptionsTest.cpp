/*
 * Works the options, setup and language dialogs as a user does and checks what reaches the
 * settings and the files. Modal questions block the click that raises them, so their answers are
 * queued in a DialogScript beforehand. A restart of the globals then shows what was really stored.
 */
#include "chat/foundation/ui/SettingsDialogs.h"
#include "chat/foundation/ui/frmOptions.h"
#include "chat/foundation/ui/setup.h"
#include "common/ui/frmLanguage.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/TestGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

using namespace testing;

namespace chat {
namespace {

struct Options : Test {
    TestGlobals globals;
    DialogScript user;
    std::unique_ptr<frmOptions> dialog;

    // Makes a new dialog even if one is open, so it shows the globals as they are now.
    void Open()
    {
        dialog = std::make_unique<frmOptions>(*globals, nullptr);
        dialog->show();
    }
    void Click(const QString& name) { Find<QAbstractButton>(*dialog, name).click(); }
    void SelectRow(const QString& name, int row)
    {
        auto& list = Find<QTreeWidget>(*dialog, name);
        list.setCurrentItem(list.topLevelItem(row));
    }
};

TEST_F(Options, OnlyApplyAndOkStoreAndAnUnlistedServerIsKept)
{
    globals->Settings.Server = "irc.own.example";
    // Cancel comes first: the check at the head of the second round proves that it stored nothing.
    // The same edits then go in with OK.
    for (const QString button : {"cmdCancel", "cmdOK"}) {
        EXPECT_TRUE(globals->Settings.WriteLog);
        Open();
        Click("ChkUseLogChat");
        Find<QLineEdit>(*dialog, "txtPort").setText("abc");
        Find<QLineEdit>(*dialog, "txtAdInterval").clear();
        Click(button);
        EXPECT_FALSE(dialog->isVisible());
    }
    dialog.reset();

    const ChatSettings& settings = globals.Restart().Settings;
    EXPECT_FALSE(settings.WriteLog);
    EXPECT_EQ(settings.Port, "abc");
    EXPECT_EQ(settings.Server, "irc.own.example");
    EXPECT_EQ(settings.NoticeInterval, 15);
}

TEST_F(Options, AutoJoinsAreChannelsListedOnceAndTheDefaultComesBack)
{
    Open();
    Find<QListWidget>(*dialog, "lstJoins").setCurrentRow(0);
    Click("cmdRemoveJoin");
    // "#cards" is stored in capitals and its repeat dropped, "test" is refused for want of a
    // channel sign, and "&local" is taken. The default, removed above, is listed again.
    for (const char* answer : {"#cards", "test", "#cards", "&local"}) {
        user.Type(answer);
        Click("cmdAddJoin");
    }
    Click("cmdApply");
    EXPECT_THAT(*ReadLines(globals.Files.File("db/AutoJoins.lst")), ElementsAre("#CARDS", "&LOCAL", "#TAVRUNE"));
}

TEST_F(Options, ControlTabGoesRoundThePagesWhileEscapeAndTypingDoNothing)
{
    Open();
    ASSERT_TRUE(WaitUntilActive(dialog.get()));
    for (const int page : {1, 2, 3, 0}) {
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Find<QTabBar>(*dialog, "tbsOptions").currentIndex(), page);
    }
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());

    globals->IrcServers = {"a.example", "b.example"};
    globals->Settings.Server = "a.example";
    Open();
    for (const QString name : {"cmbServers", "cmbBanMask"}) {
        auto& list = Find<QComboBox>(*dialog, name);
        const QString chosen = list.currentText();
        // By itself a list box jumps to the entry that begins with the typed letter: "b" would go
        // from a.example to b.example. The arrow key must still move it.
        QTest::keyClicks(&list, "b*n");
        EXPECT_EQ(list.currentText(), chosen) << name;
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_NE(list.currentText(), chosen) << name;
    }
}

TEST_F(Options, IgnoresAreSavedOnlyAfterTheEditorsOwnOk)
{
    globals->IgnoreList.Add("old", 0);
    Open();
    Click("cmdEditIgnoreList");
    EXPECT_FALSE(Find<QPushButton>(*dialog, "cmdApply").isEnabled());
    // One answer for each of the three clicks: the name, a time of 86400 seconds, and a question
    // cancelled, which leaves that time as it was.
    user.Type("bob").Type("86400").Type(std::nullopt);
    Click("cmdIAdd");
    SelectRow("lstIgnore", 1);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    Click("cmdIChangeExp");
    Click("cmdIChangeExp");
    Click("cmdICancel");
    EXPECT_EQ(dialog->focusWidget(), &Find<QPushButton>(*dialog, "cmdEditIgnoreList"));
    Click("cmdApply");
    EXPECT_FALSE(globals->IgnoreList.Contains("bob"));

    Click("cmdEditIgnoreList");
    // Cancel closed the editor but kept its edits: bob is still listed when it opens again, and
    // this OK lets Apply save him.
    Click("cmdIOK");
    Click("cmdApply");
    const auto tomorrow = AllOf(Ge(before + 86400), Le(QDateTime::currentSecsSinceEpoch() + 86400));
    EXPECT_THAT(LoadIgnoreList(globals->Folder).Items(), ElementsAre(kIgnoreForever, tomorrow));
}

TEST_F(Options, ShortcutsAreSavedInCapitalsWithoutSlashes)
{
    globals->CommandShortcuts = {};
    globals->CommandShortcuts.Add("GONE", "/quit");
    globals->CommandShortcuts.Add("W", "/who");
    Open();
    Click("CmdEditIRCCommandShortcuts");
    // An Add or Edit takes a command and then a name. The first Add gives AB, the second has an
    // empty command and adds nothing, and the edit turns W into WI. With GONE removed, WI and AB
    // are left.
    user.Type("/join $1").Type("a/b").Type("").Type("unused").Type("/whois $1").Type("/wi");
    Click("cmdSCAdd");
    Click("cmdSCAdd");
    SelectRow("lstCMDSC", 1);
    Click("CmdSCEdit");
    SelectRow("lstCMDSC", 0);
    Click("CmdSCRemove");
    Click("CmdSCOK");
    Click("cmdOK");
    EXPECT_EQ(*ReadFile(globals.Files.File("commandsc.lst")), "WI\t/whois $1\r\nAB\t/join $1\r\n");
}

TEST(FirstRun, AsksUntilAnsweredAndProtectsThePassword)
{
    TestGlobals globals;
    DialogScript user;
    // Cancel leaves the name unanswered, so the second round still starts with "Player". In both
    // cases the program may go on.
    for (const QString button : {"Cancel", "OK"}) {
        EXPECT_EQ(globals->Settings.PlayerName, "Player");
        user.On<setup>([button](setup& dialog) {
            Find<QLineEdit>(dialog, "txtNick0").setText("Ada");
            Find<QLineEdit>(dialog, "txtPassword").setText("s3cret");
            Find<QPushButton>(dialog, button).click();
        });
        EXPECT_TRUE(SettingsDialogs(*globals, nullptr).AskIdentityOnFirstRun());
    }
    EXPECT_EQ(globals->Settings.PlayerName, "Ada");

    EXPECT_EQ(globals.Restart().Settings.ChatPassword, "s3cret");
    EXPECT_FALSE(NeedsIdentity(globals->Store));
    EXPECT_FALSE(ReadFile(globals.Files.SettingsPath())->contains("s3cret"));
}

TEST(Identity, AFolderOfKeysThatCannotBeWrittenIsShownOnceWhereThePasswordIsSaved)
{
    TestGlobals globals;
    const QString ring = globals->Store.Vault().RingPath();
    // Root may write in any folder, but not in one that is a file.
    ASSERT_TRUE(QDir(ring).removeRecursively() && WriteFile(ring, "not a folder"));
    SettingsDialogs dialogs(*globals, nullptr);
    DialogScript user;
    user.Answer(QMessageBox::Ok);
    // Both rounds fail to write the keys, yet one message is all that appears, and the second
    // password is still read back after a restart.
    for (const char* password : {"s3cret", "other"}) {
        dialogs.ShowSetup();
        auto& dialog = *VisibleWindow<setup>();
        Find<QLineEdit>(dialog, "txtPassword").setText(password);
        Find<QPushButton>(dialog, "OK").click();
        EXPECT_FALSE(VisibleWindow<setup>());
    }
    EXPECT_THAT(user.Texts(), ElementsAre(AllOf(HasText(ring), HasText("cannot be written"))));
    EXPECT_EQ(globals.Restart().Settings.ChatPassword, "other");
}

TEST(FirstRun, AnotherLanguageOffersToEndTheProgram)
{
    TestGlobals globals;
    DialogScript user;
    user.On<setup>([](setup& dialog) {
        auto& language = Find<QPushButton>(dialog, "cmdLanguage");
        language.click();
        EXPECT_EQ(language.text(), "Sprache...");
    });
    user.On<frmLanguage>([](frmLanguage& picker) {
        Find<QListWidget>(picker, "lstLanguages").setCurrentRow(1);
        picker.accept();
    });
    user.Answer(QMessageBox::Yes);

    EXPECT_FALSE(SettingsDialogs(*globals, nullptr).AskIdentityOnFirstRun());
    EXPECT_EQ(globals->Store.Integer("LanguageID"), kGerman);
    // The translator hangs on the application, which outlives the test; left there, it would turn
    // the texts of later tests German.
    delete qApp->findChild<QTranslator*>();
}

} // namespace
} // namespace chat
