#pragma once

#include "chat/irc/IrcClient.h"
#include "tests/support/chat/TestGlobals.h"

namespace chat {

/// A user of the chat program, without windows, whose every shown line is kept. Time passes only by `Tick`.
class TestChatter {
public:
    static inline const QString kStatus = "(status)";

    explicit TestChatter(const QString& nick);

    /// Asks to connect to that port of the server in the settings.
    void StartConnecting(quint16 port);
    /// Returns once the message of the day has ended; throws when it does not.
    void Connect(quint16 port);
    /// Returns once the name list is complete; throws when it does not come.
    ChannelConversation& Join(const QString& channel);
    /// Types a line into a conversation, or into the status window.
    void Type(const QString& text, Conversation* window = nullptr);
    void Tick(int seconds = 1);

    /// What was shown under a channel's name, a nick or `kStatus`.
    QStringList Lines(const QString& name) const { return m_lines.value(name); }
    TextType LastType() const { return m_lastType; }
    /// Waits for a line that contains `part`.
    [[nodiscard]] bool Sees(const QString& name, const QString& part) const;
    /// Waits for a question and yields its text.
    QString Question();

    TestGlobals Globals;
    IrcClient Client;
    IrcSession& Session;

private:
    void Watch(Conversation* conversation);

    QHash<QString, QStringList> m_lines;
    TextType m_lastType = TextType::Normal;
};

} // namespace chat
