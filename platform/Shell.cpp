#include "platform/Shell.h"

#include "platform/Paths.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_UNIX

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

#endif

Result OpenWithShell(const QString& target)
{
    QUrl url(target);
    if (url.isRelative()) {
        const QFileInfo document(ResolvePath(target));
        if (!document.exists())
            return Failure(target + ": No such file");
        url = QUrl::fromLocalFile(document.absoluteFilePath());
    }
    if (!QDesktopServices::openUrl(url))
        return Failure("No program opens " + target);
    return {};
}

Expected<qint64> StartProgram(const QString& path, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    qint64 id = 0;
    if (!process.startDetached(&id))
        return Failure(path + ": " + process.errorString());
    return id;
}

#ifdef Q_OS_UNIX

namespace {

// Names, for a copy, the pipe whose reading end the job's process holds. Only copies started with
// StartProgramInGroup are given it, so nothing else that the program starts keeps the job waiting.
constexpr char kJobVariable[] = "TAVRUNE_JOB_PIPE";
int g_jobPipe = -1;

// Between fork and exec only calls that are safe in a signal handler may run, as other threads held locks.
[[noreturn]] void BecomeProgram(const char* program, char* const* words, char* const* environment, const char* folder,
                                const sigset_t& mask, int report)
{
    // Our handlers would take a signal that came meanwhile for this program; one ignored on purpose stays ignored.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN
            && action.sa_handler != SIG_DFL) {
            action.sa_handler = SIG_DFL;
            ::sigaction(signal, &action, nullptr);
        }
    }
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    if (g_jobPipe >= 0)
        ::fcntl(g_jobPipe, F_SETFD, 0);
    if (::chdir(folder) == 0)
        ::execve(program, words, environment);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// Reads all that the pipe holds until its every writer has gone.
QByteArray ReadToEnd(int fd)
{
    QByteArray data;
    char buffer[64];
    for (;;) {
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        if (read > 0)
            data.append(buffer, read);
        else if (read == 0 || errno != EINTR)
            return data;
    }
}

} // namespace

Expected<qint64> StartProgramInGroup(const QString& path, const QStringList& arguments)
{
    QByteArray program = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    std::vector<QByteArray> texts{program};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> words;
    for (QByteArray& text : texts)
        words.push_back(text.data());
    words.push_back(nullptr);
    std::vector<QByteArray> variableTexts;
    if (g_jobPipe >= 0)
        variableTexts.push_back(QByteArray(kJobVariable) + '=' + QByteArray::number(g_jobPipe));
    std::vector<char*> variables;
    for (QByteArray& text : variableTexts)
        variables.push_back(text.data());
    for (char** variable = environ; *variable; ++variable)
        variables.push_back(*variable);
    variables.push_back(nullptr);

    // The middle process hands over the new one's id; the new one an error, or nothing once it runs.
    int idPipe[2];
    int errorPipe[2];
    if (::pipe2(idPipe, O_CLOEXEC) != 0)
        return Failure(path + ": " + std::strerror(errno));
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(idPipe[0]);
        ::close(idPipe[1]);
        return Failure(path + ": " + std::strerror(error));
    }
    // Held back until the new program's own handling is in place: a Ctrl-C meanwhile is for it too.
    sigset_t all;
    sigset_t before;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    // Twice, as for a program started for good: so it is never left to us to wait for.
    const pid_t middle = ::fork();
    if (middle == 0) {
        const pid_t started = ::fork();
        if (started == 0)
            BecomeProgram(program.constData(), words.data(), variables.data(), folder.constData(), before,
                          errorPipe[1]);
        [[maybe_unused]] const ssize_t written = ::write(idPipe[1], &started, sizeof started);
        ::_exit(started < 0 ? 1 : 0);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(idPipe[1]);
    ::close(errorPipe[1]);
    QByteArray id;
    QByteArray error;
    if (middle > 0) {
        id = ReadToEnd(idPipe[0]);
        error = ReadToEnd(errorPipe[0]);
        while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(idPipe[0]);
    ::close(errorPipe[0]);

    if (middle < 0)
        return Failure(path + ": " + std::strerror(forkError));
    pid_t started = -1;
    if (id.size() == qsizetype(sizeof started))
        std::memcpy(&started, id.constData(), sizeof started);
    if (started <= 0)
        return Failure(path + ": the program could not be started");
    if (error.size() == qsizetype(sizeof(int))) {
        int code = 0;
        std::memcpy(&code, error.constData(), sizeof code);
        return Failure(path + ": " + std::strerror(code));
    }
    return qint64(started);
}

namespace {

volatile std::sig_atomic_t g_passedOn = 0;

// The job's own process group: the program, its copies, and whatever else the shell started with it.
extern "C" void PassOnToJob(int signal)
{
    if (g_passedOn)
        return;
    g_passedOn = 1;
    ::kill(0, signal);
}

// Only wakes the wait, so that an ended copy is not left a zombie until the last one ends.
extern "C" void WakeOnChild(int) {}

// A shell with job control gives each job a process group of its own in its terminal's session.
bool LeadsTerminalJob()
{
    if (::getpgrp() != ::getpid())
        return false;
    const int terminal = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return false;
    const bool ours = ::tcgetsid(terminal) == ::getsid(0);
    ::close(terminal);
    return ours;
}

// A copy takes the writing end it was given, and hands it on to its own copies only.
bool TakeJobPipe()
{
    const char* text = std::getenv(kJobVariable);
    if (!text)
        return false;
    ::unsetenv(kJobVariable);
    char* end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    struct stat status {};
    if (*end != '\0' || fd < 0 || fd > INT_MAX || ::fstat(int(fd), &status) != 0 || !S_ISFIFO(status.st_mode)
        || (::fcntl(int(fd), F_GETFL) & O_ACCMODE) != O_WRONLY)
        return false;
    ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
    g_jobPipe = int(fd);
    return true;
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
        return;
    action.sa_handler = handler;
    ::sigfillset(&action.sa_mask);
    // Not restarted: a signal must end the wait's read for a look at the program.
    action.sa_flags = 0;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void HoldJobForCopies()
{
    if (TakeJobPipe() || !LeadsTerminalJob())
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    // Held back until this process passes them on: a Ctrl-C meanwhile is for the program too.
    sigset_t all;
    sigset_t before;
    ::sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, &before);
    const pid_t program = ::fork();
    if (program <= 0) {
        ::close(ends[0]);
        if (program == 0)
            g_jobPipe = ends[1];
        else
            ::close(ends[1]);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        return;
    }

    ::close(ends[1]);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        Handle(signal, PassOnToJob);
    Handle(SIGCHLD, WakeOnChild);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    // Every copy holds the writing end until it ends, so the pipe's end is the end of the last.
    int status = 0;
    bool reaped = false;
    for (;;) {
        char byte = 0;
        const ssize_t read = ::read(ends[0], &byte, 1);
        if (!reaped)
            reaped = ::waitpid(program, &status, WNOHANG) == program;
        if (read == 0 || (read < 0 && errno != EINTR))
            break;
    }
    while (!reaped && ::waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

#else

Expected<qint64> StartProgramInGroup(const QString& path, const QStringList& arguments)
{
    return StartProgram(path, arguments);
}

// Elsewhere a copy is no job of a shell's.
void HoldJobForCopies() {}

#endif
