#include "common/RotatingLog.h"

#include "platform/Files.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

TEST(RotatingLog, KeepsNineOlderFilesNewestFirst)
{
    const QTemporaryDir folder;
    RotatingLog log(folder.filePath("Game"), ": ", 10);
    ASSERT_TRUE(log.Open(true));
    for (int line = 1; line <= 12; ++line)
        log.Write(QString("long line %1").arg(line), true);

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 10);
    EXPECT_THAT(*ReadTextFile(folder.filePath("Game1.log")), HasText(": long line 12\r\n"));
    EXPECT_THAT(*ReadTextFile(folder.filePath("Game9.log")), HasText(": long line 4\r\n"));
}

TEST(RotatingLog, AppendsOnlyWhenAdvancedAndFallsBackToADatedFile)
{
    const QTemporaryDir folder;
    for (const auto& [advanced, lines] : {std::pair{true, 1}, {true, 2}, {false, 1}}) {
        RotatingLog log(folder.filePath("Game"), ": ");
        ASSERT_TRUE(log.Open(advanced));
        log.Write("line", advanced);
        log.Flush();
        EXPECT_EQ(ReadLines(folder.filePath("Game.log"))->size(), lines);
    }

    ASSERT_TRUE(QDir(folder.path()).mkdir("Blocked.log"));
    EXPECT_TRUE(RotatingLog(folder.filePath("Blocked"), ": ").Open(true));
    EXPECT_EQ(QDir(folder.path()).entryList({"Blocked?*.log"}, QDir::Files).size(), 1);
}

TEST(RotatingLog, AfterAFailedRotationTheLinesGoOnInOneFallback)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("Game.log"), QByteArray(100, 'x')));
    ASSERT_TRUE(WriteFile(folder.filePath("Game8.log"), "eight"));
    // A folder in the place of the oldest file is neither removed nor replaced.
    ASSERT_TRUE(QDir(folder.path()).mkpath("Game9.log/held"));

    RotatingLog log(folder.filePath("Game"), ": ", 100);
    ASSERT_TRUE(log.Open(true));
    for (int line = 1; line <= 3; ++line)
        log.Write("line", true);
    log.Flush();

    const QStringList fallbacks = QDir(folder.path()).entryList({"Game?*_*.log"}, QDir::Files);
    ASSERT_EQ(fallbacks.size(), 1);
    EXPECT_EQ(ReadLines(folder.filePath(fallbacks[0]))->size(), 3);
    EXPECT_EQ(*ReadFile(folder.filePath("Game8.log")), "eight");
}

TEST(RotatingLog, TwoCopiesDoNotWriteOverEachOther)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Game.log");
    {
        RotatingLog server(folder.filePath("Game"), ": ");
        ASSERT_TRUE(server.Open(false));
        server.Write("line", false);
        server.Flush();

        RotatingLog client(folder.filePath("Game"), ": ");
        ASSERT_TRUE(client.Open(false));
        for (RotatingLog* log : {&client, &server}) {
            log->Write("line", false);
            log->Flush();
        }
        EXPECT_EQ(ReadLines(path)->size(), 3);
    }
    // Once neither writes, the next copy starts the log afresh.
    RotatingLog next(folder.filePath("Game"), ": ");
    ASSERT_TRUE(next.Open(false));
    EXPECT_THAT(ReadLines(path).ValueOr({"kept"}), testing::IsEmpty());
}

TEST(RotatingLog, OfCopiesStartingTogetherExactlyOneStartsAfresh)
{
    // Children forked before the start wait on one pipe, so that its close sets them all going at once; each keeps
    // its log open until the round is over, as running copies do. A second copy that empties the file takes lines.
    constexpr int kCopies = 8;
    constexpr int kRounds = 40;
    const QTemporaryDir folder;
    const QString path = folder.filePath("Game.log");
    for (int round = 0; round < kRounds; ++round) {
        int go[2] = {}, written[2] = {}, end[2] = {};
        ASSERT_TRUE(pipe(go) == 0 && pipe(written) == 0 && pipe(end) == 0);
        pid_t children[kCopies] = {};
        for (pid_t& child : children) {
            child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                char byte = 0;
                close(go[1]);
                close(end[1]);
                if (read(go[0], &byte, 1) != 0)
                    _exit(EXIT_FAILURE);
                RotatingLog log(folder.filePath("Game"), ": ");
                const bool opened = log.Open(false);
                log.Write("start", false);
                log.Flush();
                byte = opened ? 'y' : 'n';
                if (write(written[1], &byte, 1) != 1 || read(end[0], &byte, 1) != 0)
                    _exit(EXIT_FAILURE);
                _exit(EXIT_SUCCESS);
            }
        }
        close(go[0]);
        close(go[1]);
        close(written[1]);
        char reports[kCopies] = {};
        for (char& report : reports)
            ASSERT_EQ(read(written[0], &report, 1), 1);
        const qsizetype lines = ReadLines(path).ValueOr({}).size();
        close(end[1]);
        for (const pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
        }
        close(written[0]);
        close(end[0]);
        EXPECT_EQ(std::count(std::begin(reports), std::end(reports), 'y'), kCopies);
        ASSERT_EQ(lines, kCopies) << "round " << round;
    }
}

TEST(RotatingLog, AUtf8LogMovesAnOlderLogInTheCodePageOnWhole)
{
    const QTemporaryDir folder;
    const QByteArray older = "29.12.2026 06:00:00\t<old> caf\xE9 \x80\r\n";
    ASSERT_TRUE(WriteFile(folder.filePath("CH_X.log"), older));
    for (int opening = 0; opening < 2; ++opening) {
        RotatingLog log(folder.filePath("CH_X"), "\t", RotatingLog::kRotationSize, RotatingLog::Encoding::Utf8);
        ASSERT_TRUE(log.Open(true));
        log.Write("café € ✓ 日本 naïve", true);
        log.Flush();
    }
    EXPECT_EQ(*ReadFile(folder.filePath("CH_X1.log")), older);
    const QByteArray now = *ReadFile(folder.filePath("CH_X.log"));
    EXPECT_TRUE(now.isValidUtf8());
    EXPECT_EQ(now.count("\tcaf\xC3\xA9 \xE2\x82\xAC \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC na\xC3\xAFve\r\n"), 2);

    // The game's log stays in the code page.
    RotatingLog game(folder.filePath("Game"), ": ");
    ASSERT_TRUE(game.Open(false));
    game.Write("café €", false);
    game.Flush();
    EXPECT_THAT(*ReadFile(folder.filePath("Game.log")), HasText(": caf\xE9 \x80\r\n"));
}
