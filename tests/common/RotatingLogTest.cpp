/*
 * Checks a log file that is rotated by size, shared between processes and written in one of two
 * encodings. The first tests use one process and look at the files left in a temporary folder:
 * numbered older logs, or a fallback under another name. The test of copies starting together
 * forks two processes, stops the first with a system call filter just as it empties the log, and
 * starts the second in that gap. Two pipes tie the processes together: one carries reports to the
 * test, the other tells the copies when to end.
 */
#include "common/RotatingLog.h"

#include "platform/Files.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <utility>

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
    // The second advanced opening appends, making 2 lines, and the plain one starts again with 1.
    for (const auto& [advanced, lines] : {std::pair{true, 1}, {true, 2}, {false, 1}}) {
        RotatingLog log(folder.filePath("Game"), ": ");
        ASSERT_TRUE(log.Open(advanced));
        log.Write("line", advanced);
        log.Flush();
        EXPECT_EQ(ReadLines(folder.filePath("Game.log"))->size(), lines);
    }

    // A folder under the log's own name keeps the file from being opened, yet `Open` must still
    // succeed.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Blocked.log"));
    EXPECT_TRUE(RotatingLog(folder.filePath("Blocked"), ": ").Open(true));
    EXPECT_EQ(QDir(folder.path()).entryList({"Blocked?*.log"}, QDir::Files).size(), 1);
}

TEST(RotatingLog, AfterAFailedRotationTheLinesGoOnInOneFallback)
{
    const QTemporaryDir folder;
    // The file already has the 100 bytes of the limit, so a rotation is due.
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
    // One fallback for three lines shows that the failed rotation is not answered with a new file
    // for every line.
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

        // A plain opening would normally empty the file, but the server still has it open. Its
        // line must survive, and the two written below make 3.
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
    // The substitute list is not empty, so an unreadable file fails the test instead of passing as
    // an empty one.
    EXPECT_THAT(ReadLines(path).ValueOr({"kept"}), testing::IsEmpty());
}

// Makes this process's calls that shorten a file wait until the listener that it returns lets them go on.
int HoldTruncations()
{
    // The filter loads the number of the call. For `ftruncate` it goes on to the next line, which
    // hands the call to the listener; for others it skips one line and allows them.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ftruncate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
    // Without this flag, the kernel refuses a filter from a process that lacks special rights.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return int(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

// A copy of this process that opens the log afresh, writes a line and keeps the log open until `end` closes.
pid_t StartCopy(const QString& stem, const QString& line, int written, const int (&end)[2], bool held = false)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    // The read below ends only when no process holds the writing end, so the copy must give up its
    // own.
    close(end[1]);
    if (held) {
        // Installed after the fork, the filter binds only this copy, not the test or the second
        // copy.
        const int listener = HoldTruncations();
        // The number means something only in this process; the test uses it to fetch a descriptor
        // of its own.
        if (listener < 0 || write(written, &listener, sizeof listener) != sizeof listener)
            _exit(EXIT_FAILURE);
    }
    RotatingLog log(stem, ": ");
    const bool opened = log.Open(false);
    log.Write(line, false);
    log.Flush();
    int report = opened ? 1 : 0;
    // Nothing is written to `end`, so the read blocks and keeps the log open until the test closes
    // its side, and then returns 0.
    if (write(written, &report, sizeof report) != sizeof report || read(end[0], &report, 1) != 0)
        _exit(EXIT_FAILURE);
    // `_exit` skips the exit handlers and destructors inherited from the test program, which
    // belong to the parent. The line is already flushed.
    _exit(EXIT_SUCCESS);
}

bool WaitsForALock(pid_t process)
{
    QFile file(QString("/proc/%1/syscall").arg(process));
    // The first word is the number of the call in which the process is blocked. If the file cannot
    // be read, the empty result matches neither number.
    const QByteArray call = file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray();
    return call == QByteArray::number(SYS_fcntl) || call == QByteArray::number(SYS_flock);
}

// The first copy is held just as it empties the log, and a second starts then: it must wait, not write a line that
// the first then takes away.
TEST(RotatingLog, OfCopiesStartingTogetherExactlyOneStartsAfresh)
{
    const QTemporaryDir folder;
    const QString stem = folder.filePath("Game");
    ASSERT_TRUE(WriteFile(stem + ".log", "an earlier run\r\n"));
    int written[2] = {}, end[2] = {};
    ASSERT_TRUE(pipe(written) == 0 && pipe(end) == 0);

    QList<pid_t> children;
    // A failed step leaves the copies waiting.
    const auto endCopies = qScopeGuard([&] {
        for (const pid_t child : children)
            kill(child, SIGKILL), waitpid(child, nullptr, 0);
    });
    const pid_t first = children.emplace_back(StartCopy(stem, "first", written[1], end, true));
    int listener = -1;
    // The listener's number comes ahead of any report because the first copy sends it before
    // opening its log.
    ASSERT_EQ(read(written[0], &listener, sizeof listener), sizeof listener);
    ASSERT_GE(listener, 0) << "no system call filter";
    const int pidfd = int(syscall(SYS_pidfd_open, first, 0));
    // From here on `listener` is the test's own descriptor for the same listener.
    listener = int(syscall(SYS_pidfd_getfd, pidfd, listener, 0));
    ASSERT_GE(listener, 0);
    pollfd held = {listener, POLLIN, 0};
    // The listener becomes readable once the first copy is stopped in its truncation.
    ASSERT_EQ(poll(&held, 1, 60'000), 1) << "the first copy does not empty the log";
    seccomp_notif request = {};
    ASSERT_EQ(ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request), 0);

    const pid_t second = children.emplace_back(StartCopy(stem, "second", written[1], end));
    pollfd report = {written[0], POLLIN, 0};
    // Either outcome ends the wait: the second copy has reported, or it is blocked on a lock. The
    // count of lines below tells whether it kept its line.
    ASSERT_TRUE(WaitUntil([&] { return poll(&report, 1, 0) == 1 || WaitsForALock(second); }));
    // The flag makes the kernel carry out the held call itself, and requires `val` and `error` to
    // be zero.
    seccomp_notif_resp goOn = {.id = request.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
    ASSERT_EQ(ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &goOn), 0);
    for (int copy = 0; copy < 2; ++copy) {
        int opened = 0;
        ASSERT_EQ(read(written[0], &opened, sizeof opened), sizeof opened);
        EXPECT_EQ(opened, 1);
    }
    // Two lines mean that the earlier run is gone and both copies' lines are there. A second
    // emptying, or a line written before the first, would leave fewer.
    EXPECT_EQ(ReadLines(stem + ".log").ValueOr({}).size(), 2) << ReadLines(stem + ".log").ValueOr({}).join('|');

    close(end[1]);
    // Emptying the list first keeps the guard from signalling process numbers that have already
    // been waited for.
    for (const pid_t child : std::exchange(children, {})) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    }
    for (const int each : {written[0], written[1], end[0], listener, pidfd})
        close(each);
}

TEST(RotatingLog, AUtf8LogMovesAnOlderLogInTheCodePageOnWhole)
{
    const QTemporaryDir folder;
    // The bytes E9 and 80 are é and € in the code page but do not form valid UTF-8 here.
    const QByteArray older = "29.12.2026 06:00:00\t<old> caf\xE9 \x80\r\n";
    ASSERT_TRUE(WriteFile(folder.filePath("CH_X.log"), older));
    // The first opening moves the old file to `CH_X1.log`. The second finds UTF-8 and appends, so
    // the moved file stays as it was and the new one has the line twice.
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
