/*
 * Drives a chat client through its input and its timer, and files each text that an opened
 * conversation adds under that conversation's name. The waits look at these kept lines or at the
 * session's state while the event loop runs. Connecting comes before joining, and both throw with
 * the status lines when their wait fails.
 */
#include "tests/support/chat/TestChatter.h"

#include "tests/support/Testing.h"

#include <stdexcept>

namespace chat {

TestChatter::TestChatter(const QString& nick)
    : Client(*Globals)
    , Session(Client.Session())
{
    Globals->Settings.PlayerName = nick;
    // The client's own timer is stopped so that real time changes nothing and a test decides when
    // a second passes.
    Client.Timer().Stop();
    QObject::connect(&Session.Windows, &Conversations::Opened, [this](Conversation* opened) { Watch(opened); });
}

void TestChatter::StartConnecting(quint16 port)
{
    Globals->Settings.Port = QString::number(port);
    Client.FileConnect_Click();
}

void TestChatter::Connect(quint16 port)
{
    StartConnecting(port);
    if (!WaitUntil([this] { return Session.AutoJoinPending; }))
        throw std::runtime_error("Not connected: " + Lines(kStatus).join(u'\n').toStdString());
}

ChannelConversation& TestChatter::Join(const QString& channel)
{
    Type("/join " + channel);
    if (!WaitUntil([&] { return Session.Windows.StateOf(channel) == JoinState::Joined; }))
        throw std::runtime_error("Not joined: " + Lines(kStatus).join(u'\n').toStdString());
    return Session.Windows.Channel(channel);
}

void TestChatter::Type(const QString& text, Conversation* window)
{
    // Without a window the text goes to the server messages. Whatever the input asks through the
    // callback, it gets the same reply.
    Client.Input().Submit(window ? *window : Session.Windows.ServerMessages(), text,
                          [](const QString&) { return "answer"; });
}

void TestChatter::Tick(int seconds)
{
    for (int second = 0; second < seconds; ++second)
        Client.Timer().Tick();
}

bool TestChatter::Sees(const QString& name, const QString& part) const
{
    // Kept lines are never cleared, so one shown before this call also satisfies it.
    return WaitUntil([&] { return !Lines(name).filter(part).isEmpty(); });
}

QString TestChatter::Question()
{
    // An empty text means that no question came within the limit.
    return WaitUntil([this] { return Session.Prompts.Current(); }) ? Session.Prompts.Current()->Text : QString();
}

void TestChatter::Watch(Conversation* conversation)
{
    QObject::connect(conversation, &Conversation::TextAdded, [this, conversation](const QString& text, TextType type) {
        // The name is read anew for each text, so after a change of name later lines are filed
        // under the new one.
        m_lines[conversation->Kind() == Conversation::Role::Status ? kStatus : conversation->Name()].append(text);
        m_lastType = type;
    });
}

} // namespace chat
