#include "platform/Shell.h"

#include "platform/Paths.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_UNIX

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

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

// Between fork and exec only calls that are safe in a signal handler may run, as other threads held locks.
[[noreturn]] void BecomeProgram(const char* program, char* const* words, const char* folder, const sigset_t& mask,
                                int report)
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
    if (::chdir(folder) == 0)
        ::execv(program, words);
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
            BecomeProgram(program.constData(), words.data(), folder.constData(), before, errorPipe[1]);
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

#else

Expected<qint64> StartProgramInGroup(const QString& path, const QStringList& arguments)
{
    return StartProgram(path, arguments);
}

#endif
