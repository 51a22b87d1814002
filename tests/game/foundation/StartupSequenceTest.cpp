/*
 * Checks how the program finds its catalogue folder, card lists and screen scale at startup, and
 * what it reports when it can't go on. Run() reads the options afresh from the stored settings, so
 * a second run in a test sees what the first one stored. The last test starts the real program in
 * a process of its own.
 */
#include "game/foundation/startup/StartupSequence.h"

#include "game/foundation/startup/CommandLine.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestStartup.h"

#include <QDir>
#include <QProcess>

namespace game {
namespace {

class StartupSequence : public testing::Test {
protected:
    bool Run(const QStringList& arguments = {})
    {
        // Stands in for the question to the user, and counts how often it is asked.
        const auto choose = [this] {
            ++questions;
            return chosen;
        };
        startup.Options = GameOptions::Read(startup.Settings, startup.Folder);
        return RunStartupSequence(startup, *CommandLine::Read(arguments, startup.Options),
                                  {{1024, 768}, startup.File("installed"), choose});
    }

    QString MakeCatalogue(const QString& folder, const QString& name = "mystral.mdb")
    {
        EXPECT_TRUE(CopyFile(startup.File("db/empty.mdb"), startup.File(folder + '/' + name)));
        return startup.File(folder);
    }

    TestStartup startup;
    QString chosen;
    int questions = 0;
};

TEST_F(StartupSequence, TheStoredFolderComesBeforeTheInstalledOneUnlessItLostItsCatalogue)
{
    const QString installed = MakeCatalogue("installed");
    // Only the installed folder has pictures, so ImageDir must point there even while the
    // catalogue comes from "mine".
    QDir(installed).mkdir("images");
    startup.Settings.SetText("MainDir", MakeCatalogue("mine"));
    ASSERT_TRUE(Run());
    EXPECT_EQ(startup.Options.MainDir, startup.File("mine"));
    EXPECT_EQ(startup.Settings.Text("ImageDir"), installed + "/images");

    QFile::remove(startup.File("mine/mystral.mdb"));
    ASSERT_TRUE(Run());
    EXPECT_EQ(startup.Settings.Text("MainDir"), installed);
    EXPECT_EQ(questions, 0);
}

TEST_F(StartupSequence, ChoosingTheTemplateStartsACatalogueButNeverReplacesOne)
{
    chosen = MakeCatalogue("new", "EMPTY.mdb") + "/EMPTY.mdb";
    ASSERT_TRUE(Run());
    EXPECT_EQ(startup.Options.ImageDir, startup.File("db"));
    ASSERT_TRUE(startup.Db.Execute("INSERT INTO tlkpCardSets (CardSetName) VALUES ('Kept')"));
    ASSERT_TRUE(Run());
    EXPECT_EQ(questions, 1);

    // With the stored folder forgotten the template is chosen again, now beside a catalogue that
    // holds a row. The row must survive, so the template may not be copied over it.
    startup.Settings.Remove("MainDir");
    ASSERT_TRUE(Run());
    EXPECT_EQ(startup.Db.DbLookup("SELECT Count(*) FROM tlkpCardSets WHERE CardSetName = 'Kept'"), "1");
}

TEST_F(StartupSequence, EndsWithoutACatalogueAndTakesAGivenFolderUntested)
{
    EXPECT_FALSE(Run());
    EXPECT_EQ(startup.Reports, QStringList(startup.GetLangText(8072)));

    MakeCatalogue("installed");
    const QDir empty(startup.File("empty"));
    empty.mkpath(".");
    // A folder given by switch is final: the installed catalogue would do, but is not fallen back
    // on, and neither the folder nor the settings are touched.
    EXPECT_FALSE(Run({"-DIR", empty.path()}));
    EXPECT_THAT(startup.Reports.last(), HasText(startup.GetLangText(8073, empty.path())));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(startup.Settings.Find("MainDir"));

    EXPECT_FALSE(Run({"-DIR", ""}));
    EXPECT_THAT(startup.Reports.last(), HasText(startup.GetLangText(8073, "")));
}

TEST_F(StartupSequence, ANarrowScreenScalesTheTable)
{
    MakeCatalogue("installed");
    // Sizes of zero or less give way to those of the screen, 1024 by 768.
    ASSERT_TRUE(Run({"-X", "0", "-Y", "-5"}));
    EXPECT_EQ(startup.Screen.ScreenScale, 1024.0 / 1152);
    EXPECT_EQ(startup.Screen.ScreenHeight, 768);
    EXPECT_FALSE(startup.Screen.ScreenIsTiny);

    // 576 of 1152 is a scale of one half: 101 becomes 202, and 201 comes back as 100, not 101.
    ASSERT_TRUE(Run({"-X", "576"}));
    EXPECT_TRUE(startup.Screen.ScreenIsTiny);
    EXPECT_EQ(startup.Screen.ScreenToVirtual(101), 202);
    EXPECT_EQ(startup.Screen.VirtualToScreen(201), 100);

    ASSERT_TRUE(Run({"-X", "1152"}));
    EXPECT_FALSE(startup.Screen.ScreenIsScaled);
}

TEST_F(StartupSequence, AMissingCardListIsReportedAndTheOtherStillRead)
{
    MakeCatalogue("installed");
    QFile::remove(startup.File("db/DbSets.txt"));
    ASSERT_TRUE(WriteLines(startup.File("db/DbCards.txt"), {"1\t7\tOak"}));
    ASSERT_TRUE(Run());
    EXPECT_THAT(startup.Reports, testing::ElementsAre(HasText("DbSets.txt")));
    EXPECT_EQ(startup.DbCardIds.size(), 1);
}

TEST(Program, AnUnknownWordEndsItWithTheListOfSwitches)
{
    const TestProgramFolder folder(TestProgramFolder::WithPrograms);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the program's settings inside the test folder, away from the user's own.
    environment.insert("XDG_CONFIG_HOME", folder.ConfigHome());
    program.setProcessEnvironment(environment);
    // Qt itself would swallow "-style" and its argument.
    program.start(folder.File(kGameProgram), {"-style", "fusion"});

    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_THAT(QString(program.readAllStandardError()), HasText("-CONNECT host:port"));
    // The version is stored even though the run ends at its arguments.
    EXPECT_EQ(SettingsStore(folder.SettingsPath()).Text("Version"), kGameVersion);
}

} // namespace
} // namespace game
