/*
 * Fills the store and the list files, restarts the globals and checks what is read back, including
 * what becomes of missing, blank and garbled input. The last test expands command shortcuts
 * without a restart.
 */
#include "chat/foundation/CommandShortcuts.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/TestGlobals.h"

#include <QRegularExpression>

using namespace testing;

namespace chat {
namespace {

TEST(Settings, AFreshUserGetsTheDefaults)
{
    TestGlobals globals;
    EXPECT_EQ(globals->Settings.PlayerName, "Player");
    EXPECT_TRUE(globals->Settings.Alternate1.contains(QRegularExpression("^OrliskUser\\d{1,5}$")));
    EXPECT_EQ(globals->CurrentServer, "127.0.0.1");
    EXPECT_TRUE(globals->Theme.ThemeFileLoaded);
    EXPECT_TRUE(NeedsIdentity(globals->Store));
    EXPECT_EQ(LoadIrcServers(BuiltProgramFolder()).size(), 6);

    const QString challenge = globals->OwnChallenge;
    EXPECT_NE(globals.Restart().OwnChallenge, challenge);
}

TEST(Settings, AnEmptyValueIsStoredAsABlankThatCountsAsGivenButIsNeverUsed)
{
    TestGlobals globals;
    // The name to fall back on, since the chat key's own is made blank below. Alternate1 has no
    // such second place and ends empty, not at its default.
    globals->GameKey().SetRegValue("PlayerName", "Ada");
    globals->ChatKey().SetPassword("ChatPassword", {});
    for (const char* name : {"PlayerName", "Alternate1", "Email"})
        globals->ChatKey().SetRegValue(name, {});
    globals.Restart();

    EXPECT_EQ(globals->Store.Text("Chat/Settings/ChatPassword"), " ");
    EXPECT_EQ(globals->Settings.PlayerName, "Ada");
    EXPECT_EQ(globals->Settings.Alternate1, "");
    EXPECT_EQ(globals->Settings.ChatPassword, "");
    EXPECT_FALSE(NeedsIdentity(globals->Store));
}

TEST(Settings, ValuesThatDoNotConvertAreMissingAndAClearPasswordIsRead)
{
    TestGlobals globals;
    const RegKeys key = globals->ChatKey();
    // A blank is no yes or no, so WriteLog keeps its default, true; "0" converts to false.
    // NoticeInterval falls back to 15.
    key.SetRegValue("WriteLog", " ");
    key.SetRegValue("TimeStampChat", "0");
    key.SetRegValue("NoticeInterval", "40000");
    key.SetRegValue("ChatPassword", "plain");

    const ChatSettings& settings = globals.Restart().Settings;
    EXPECT_TRUE(settings.WriteLog);
    EXPECT_FALSE(settings.TimeStampChat);
    EXPECT_EQ(settings.NoticeInterval, 15);
    EXPECT_EQ(settings.ChatPassword, "plain");
}

TEST(SavedLists, TheDefaultChannelFollowsTheCommandLineAndIsListedOnce)
{
    TestGlobals globals;
    ASSERT_TRUE(WriteLines(globals.Files.File("db/AutoJoins.lst"), {"#TAVRUNE", "", "#x", "#x"}));

    // ORL alone puts #ORLISK in the list. In lower case or with a second argument it does not
    // count, and the default stays #TAVRUNE. The blank line and the second #x go.
    EXPECT_THAT(globals.Restart({"ORL"}).AutoJoinChannels.Items(), ElementsAre("#ORLISK", "#TAVRUNE", "#x"));
    for (const QStringList& arguments : {QStringList{}, {"orl"}, {"ORL", "x"}})
        EXPECT_THAT(globals.Restart(arguments).AutoJoinChannels.Items(), ElementsAre("#TAVRUNE", "#x"));
}

TEST(SavedLists, UnreadableIgnoresAreSkipped)
{
    TestGlobals globals;
    const QString path = globals.Files.File("Ignore.lst");
    // The first two lines have no number. Of "bob -1 more" the rest is ignored, "bob 5" does not
    // replace it, and Bob counts as another name.
    ASSERT_TRUE(WriteFile(path, "alone\r\nword no\r\nbob -1 more\r\nbob 5\r\nBob 4102444800\r\ncut 12"));

    WriteIgnoreList(globals.Files.Folder(), globals.Restart().IgnoreList);
    EXPECT_EQ(*ReadFile(path), "bob -1\r\nBob 4102444800\r\n");
}

TEST(SavedLists, DefaultShortcutsAreMergedOnceAndOutliveTheirFile)
{
    TestGlobals globals;
    const QString defaults = globals.Files.File("dfltsccmds.lst");
    ASSERT_TRUE(WriteLines(globals.Files.File("commandsc.lst"), {"A\tmine", "no tab"}));
    ASSERT_TRUE(WriteLines(defaults, {"A\tshipped", "B\tnew"}));

    globals.Restart();
    EXPECT_FALSE(QFile::exists(defaults));
    // The user's own A wins over the shipped one and B is added. The second restart, with the
    // defaults file gone, shows that the merged list was saved.
    EXPECT_THAT(globals.Restart().CommandShortcuts.Items(), ElementsAre("mine", "new"));
}

TEST(CommandShortcuts, Expand)
{
    TestGlobals globals;
    ShortcutMap& shortcuts = globals->CommandShortcuts;
    shortcuts.Set("GREET", "msg $1 hello there/join <c>");
    shortcuts.Set("ODD", "say $3 $0 $x +b$2");
    shortcuts.Set("PING", "/PONG");
    shortcuts.Set("PONG", "/away/PING");
    shortcuts.Set("LOOP", "LOOP");

    // GREET is cut at the slash into MSG and JOIN, $1 becomes Alice and <c> the channel. ODD keeps
    // $3, which has no argument. KB and JOINWHAT are not set here, so they come with the globals.
    // PING leads to PONG and back, where it stops; LOOP yields nothing. Names match by case, so
    // greet passes through.
    const struct {
        QString Command, Arguments, Lines;
    } cases[] = {
        {"GREET", "Alice", "MSG Alice hello there\r\nJOIN #x\r\n"},
        {"ODD", "a b", "SAY $3 $0 $x +bb\r\n"},
        {"KB", "bob", "MODE #x +b bob\r\nKICK #x bob\r\n"},
        {"JOINWHAT", "", "JOIN #answer\r\n"},
        {"PING", "", "AWAY\r\n"},
        {"LOOP", "", ""},
        {"greet", "Alice", "greet Alice"},
    };
    const auto ask = [](const QString&) { return QString("answer"); };
    for (const auto& [command, arguments, lines] : cases)
        EXPECT_EQ(ExpandCommandShortcut(shortcuts, command, arguments, "#x", ask), lines);
}

} // namespace
} // namespace chat
