/*
 * Runs bash on one side of a pseudo-terminal and keeps the other, the master. Type writes keys to
 * the master, and a notifier gathers what is shown whenever the event loop runs. HangUp closes the
 * master, and the destructor then kills a shell that is still running and reaps it.
 */
#include "tests/support/Terminal.h"

#include "tests/support/Testing.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>
#include <vector>

Terminal::Terminal(const QProcessEnvironment& environment)
{
    // O_NOCTTY keeps the terminal from becoming the test's own. O_CLOEXEC keeps the master out of
    // the shell, where a copy would hold the terminal open after HangUp.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        ADD_FAILURE() << "no terminal";
        return;
    }
    const QByteArray slave = ::ptsname(m_master);

    // As a terminal window starts its shell: a session of its own, whose terminal this is, with no signal ignored.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t defaults;
    ::sigemptyset(&none);
    ::sigemptyset(&defaults);
    // Ignored signals stay ignored across exec, so without this the shell would inherit what the
    // test's caller ignores.
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE})
        ::sigaddset(&defaults, signal);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The child opens the terminal itself, after its new session has begun: on Linux that first
    // open makes it the session's controlling terminal, which Ctrl-C and hanging up depend on.
    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_addopen(&files, 0, slave.constData(), O_RDWR, 0);
    ::posix_spawn_file_actions_adddup2(&files, 0, 1);
    ::posix_spawn_file_actions_adddup2(&files, 0, 2);

    QProcessEnvironment shellEnvironment = environment;
    shellEnvironment.insert("TERM", "dumb");
    shellEnvironment.insert("PS1", "$ ");
    std::vector<QByteArray> texts;
    for (const QString& variable : shellEnvironment.toStringList())
        texts.push_back(variable.toLocal8Bit());
    // Filled only once `texts` is complete, because the pointers lead into its strings.
    std::vector<char*> variables;
    for (QByteArray& text : texts)
        variables.push_back(text.data());
    variables.push_back(nullptr);
    char bash[] = "bash";
    char noRc[] = "--norc";
    char noProfile[] = "--noprofile";
    char interactive[] = "-i";
    char* words[] = {bash, noRc, noProfile, interactive, nullptr};
    if (::posix_spawnp(&m_shell, "bash", &files, &attributes, words, variables.data()) != 0) {
        ADD_FAILURE() << "no shell";
        m_shell = -1;
    }
    ::posix_spawn_file_actions_destroy(&files);
    ::posix_spawnattr_destroy(&attributes);

    // What the shell and its programs show must be read, or they would stop once the terminal is full.
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { Read(); });
}

Terminal::~Terminal()
{
    HangUp();
    if (m_shell > 0 && ShellRunning())
        ::kill(m_shell, SIGKILL);
    if (m_shell > 0)
        ::waitpid(m_shell, nullptr, 0);
}

void Terminal::Type(const QByteArray& keys)
{
    ASSERT_GE(m_master, 0);
    EXPECT_EQ(::write(m_master, keys.constData(), size_t(keys.size())), keys.size());
}

void Terminal::HangUp()
{
    // The notifier goes first, as it must not watch a closed descriptor. The exchanges make a
    // second call do nothing.
    delete std::exchange(m_notifier, nullptr);
    if (m_master >= 0)
        ::close(std::exchange(m_master, -1));
}

bool Terminal::ShellRunning()
{
    if (m_shell <= 0)
        return false;
    int status = 0;
    // Zero means that it still runs. Any other result has reaped it or found no such child, so the
    // id is forgotten: the system may give it to another process.
    if (::waitpid(m_shell, &status, WNOHANG) == 0)
        return true;
    m_shell = -1;
    return false;
}

QByteArray Terminal::Quoted(const QString& word)
{
    // A single quote ends the quoted part, follows escaped and opens a new one: it's becomes
    // 'it'\''s'.
    return "'" + word.toLocal8Bit().replace("'", "'\\''") + "'";
}

void Terminal::Read()
{
    char buffer[4096];
    // What exceeds the buffer sets the notifier off again. Once the shell's side is closed,
    // reading fails for good, and a notifier left on would fire without end.
    const ssize_t read = ::read(m_master, buffer, sizeof buffer);
    if (read > 0)
        m_shown.append(buffer, read);
    else if (read == 0 || errno != EAGAIN)
        m_notifier->setEnabled(false);
}
