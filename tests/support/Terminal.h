#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <sys/types.h>

class QSocketNotifier;

/// An interactive shell in a terminal of its own, as a user has one: what is typed reaches it through the terminal,
/// Ctrl-C goes to the job in the foreground, and closing the terminal hangs the shell and its jobs up.
class Terminal {
public:
    explicit Terminal(const QProcessEnvironment& environment);
    ~Terminal();

    void Type(const QByteArray& keys);
    void PressCtrlC() { Type("\x03"); }
    void HangUp();

    bool ShellRunning();
    /// All that the terminal has shown, for a failure's message.
    QByteArray Shown() const { return m_shown; }

    /// A word for the shell's command line that stays one word.
    static QByteArray Quoted(const QString& word);

private:
    void Read();

    int m_master = -1;
    pid_t m_shell = -1;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_shown;
};
