/*
 * Checks how GameOptions reads and stores settings and how CommandLine changes them at the start.
 * The first two tests write settings and read them back into new options. The command line tests
 * parse a line against options that already hold stored passwords. Their outcome is split: part
 * comes back as a CommandLine, part is written into those options.
 */
#include "game/foundation/startup/CommandLine.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QDir>

namespace game {
namespace {

TEST(Options, AbsentValuesTakeTheDefaultButEmptyOrBrokenOnesDoNot)
{
    TestStartup startup;
    EXPECT_EQ(startup.Options.SearchDir, startup.File("search"));
    EXPECT_EQ(startup.Options.ServerPass, kDefaultAdminPassword);

    const std::pair<QString, QString> stored[] = {
        {"SearchDir", ""},         {"ServerPass", " "},       {"Password", " clear "},
        {"Male", "True"},          {"AvatarsEnabled", "yes"}, {"AutoSave", "-1"},
        {"KickInactiveInX", "3x"}, {"MessageLevel", "2x"},    {"DefaultLife", "100000"},
    };
    for (const auto& [key, value] : stored)
        startup.Settings.SetText(key, value);

    const GameOptions options = GameOptions::Read(startup.Settings, startup.Folder);
    EXPECT_EQ(options.SearchDir, "");
    EXPECT_EQ(options.ServerPass, "");
    EXPECT_EQ(options.GamePassword, "clear");
    // Switches differ in the form they accept: the word "True" does not turn Male on, while "-1"
    // does turn AutoSave on.
    EXPECT_FALSE(options.Male);
    EXPECT_FALSE(options.AvatarsEnabled);
    EXPECT_TRUE(options.AutoSave);
    // Numbers differ as well: "3x" is refused as a whole and gives 0, while "2x" keeps its leading
    // 2. A life of 100000 gives 0, not some nearest limit.
    EXPECT_EQ(options.KickInactiveInX, 0);
    EXPECT_EQ(options.MessageLevel, 2);
    EXPECT_EQ(options.DefaultLife, 0);
}

TEST(Options, AreStoredInTheFormOfTheirKeyAndPasswordsNeverInClear)
{
    TestStartup startup;
    startup.SetOption(&GameOptions::OptionsLowerFront, true);
    startup.SetOption(&GameOptions::AutoUntap, true);
    startup.SetOption(&GameOptions::VirtualWidth, 1280);
    startup.SetOption(&GameOptions::GamePassword, "open sesame");
    startup.SetOption(&GameOptions::ServerPass, "sesame two");
    // The file is read directly below, so the settings have to be written out first.
    startup.Settings.Sync();

    // Keys need not match the member names, and one switch is stored as 1, another as True. A
    // changed key or form would lose what users have stored.
    EXPECT_THAT(*ReadTextFile(startup.SettingsPath()),
                testing::AllOf(HasText("ZOrder=1"), HasText("AutoUntap=True"), HasText("ResoutionWidth=1280"),
                               testing::Not(HasText("sesame"))));
    const Startup next(startup.Folder, startup.SettingsPath());
    EXPECT_EQ(next.Options.GamePassword, "open sesame");
    EXPECT_EQ(next.Options.ServerPass, "sesame two");

    // Settings that were copied without their keys must not leave a server open.
    const QString key = QFileInfo(startup.SettingsPath()).dir().filePath("Tavrune.key");
    ASSERT_TRUE(QFile::remove(key) && QDir(key + 's').removeRecursively());
    const GameOptions keyless = GameOptions::Read(next.Settings, next.Folder);
    EXPECT_NE(keyless.GamePassword, "");
    EXPECT_NE(keyless.ServerPass, "");
}

class CommandLineTest : public testing::Test {
protected:
    std::optional<CommandLine> Read(const QString& line)
    {
        // Options start afresh on each call, so two reads in one test do not mix. Empty arguments
        // cannot be passed this way, because the split drops them.
        options = {};
        options.GamePassword = "stored";
        options.ServerPass = "stored admin";
        return CommandLine::Read(line.split(' ', Qt::SkipEmptyParts), options);
    }

    GameOptions options;
};

TEST_F(CommandLineTest, StartsAServerWhoseInstancesStartNoFurtherOnes)
{
    const auto line = Read("-instances 3 -Serve -admin Secret -startport 2000 -min -spectate -name -Ann-");
    ASSERT_TRUE(line);
    EXPECT_TRUE(options.StartAtLoad && options.AllowCommands && options.StartMinimized && options.MinimizeToTray
                && options.StartAsSpec);
    EXPECT_EQ(options.GamePassword, "stored");
    EXPECT_EQ(options.ServerPass, "Secret");
    // The value of -name may begin with a dash, whereas the -admin after -Serve is not taken for a
    // game password.
    EXPECT_EQ(options.PlayerName, "-Ann-");
    EXPECT_EQ(line->StartPort, "2000");
    // This instance is one of the three, so two are left. Arguments drops "-instances 3", or each
    // of those would start more.
    EXPECT_EQ(line->InstancesLeft, 2);
    EXPECT_EQ(line->Arguments.join(' '), "-Serve -admin Secret -startport 2000 -min -spectate -name -Ann-");
}

TEST_F(CommandLineTest, FurtherInstancesKeepTheStoredGamePassword)
{
    // A lone "-SERVE" empties the game password, so handing on just that would lose the stored
    // one. Arguments has to carry more than the bare switch.
    const QStringList further = Read("-SERVE -INSTANCES 2")->Arguments;
    EXPECT_EQ(Read(further.join(' '))->InstancesLeft, 0);
    EXPECT_TRUE(options.StartAtLoad);
    EXPECT_EQ(options.GamePassword, "stored");
}

TEST_F(CommandLineTest, MissingAndUselessArguments)
{
    // A count of 99999 starts no further instance, and -ADMIN without a value keeps the stored
    // password.
    EXPECT_EQ(Read("-INSTANCES 99999 -ADMIN")->InstancesLeft, 0);
    EXPECT_EQ(options.ServerPass, "stored admin");
    EXPECT_TRUE(options.StartAtLoad);

    EXPECT_TRUE(Read("-SERVE"));
    EXPECT_EQ(options.GamePassword, "");
    EXPECT_TRUE(Read("-DIR")->HasMainDir);
    options = {.MainDir = "stored", .SearchDir = "stored", .PlayerName = "Stored"};
    // Calls the parser directly to pass empty values. An empty -DIR counts, while the other empty
    // ones change nothing, and -MIN at the end shows that parsing went on.
    const auto empty = CommandLine::Read({"-DIR", "", "-IMGDIR", "", "-SRHDIR", "", "-NAME", "", "-MIN"}, options);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->HasMainDir && !empty->HasImageDir && options.StartMinimized);
    EXPECT_EQ(options.MainDir, "");
    EXPECT_EQ(options.SearchDir + options.PlayerName, "storedStored");
    EXPECT_TRUE(Read("-CONNECT hostonly")->Servers.isEmpty());
    EXPECT_FALSE(Read("-bogus"));
    EXPECT_FALSE(Read("-X 10 3"));
}

TEST_F(CommandLineTest, ConnectingCancelsEarlierStartFlagsButNotTheWishToWatch)
{
    // -CONNECT undoes the start flags set before it, but Spectate in the result survives. The
    // address is split at its colons, and a fourth part is dropped.
    const auto line = Read("-SERVE -MIN -SPECTATE -CONNECT host:1001:pw:ignored");
    EXPECT_EQ(line->Servers, QList<ConnectRequest>({{"host", "1001", "pw"}}));
    EXPECT_TRUE(line->Spectate);
    EXPECT_FALSE(options.StartAtLoad || options.StartMinimized || options.MinimizeToTray || options.StartAsSpec);

    EXPECT_TRUE(Read("-CONNECT host:1001 -SPECTATE")->Spectate);
    EXPECT_TRUE(options.StartAsSpec);
}

} // namespace
} // namespace game
