#include "chat/irc/IrcClient.h"

namespace chat {

IrcClient::IrcClient(modGlobals& globals)
    : m_session(globals)
    , m_offer(m_session)
    , m_exchange(m_session, m_offer)
    , m_ctcp(m_session, m_exchange)
    , m_interpreter(m_session, m_ctcp)
    , m_input(m_session)
    , m_commands(m_session, m_ctcp)
    , m_timer(m_session)
{
    connect(&m_session.Connection, &IrcConnection::CaptionChanged, this, &IrcClient::CaptionChanged);
    connect(&m_session.Connection, &IrcConnection::Received, this, &IrcClient::ChatExecute);
    connect(&m_session.Connection, &IrcConnection::Closed, this, &IrcClient::EndSession);
    connect(&m_session.Windows, &Conversations::Closing, this, &IrcClient::Leave);
    connect(&m_interpreter, &Interpreter::Mentioned, this, &IrcClient::Mentioned);
    connect(&m_exchange, &ServerExchange::ConnectServer, this, &IrcClient::ConnectServer);
    connect(&m_exchange, &ServerExchange::ServerLearned, this, &IrcClient::ServerLearned);
    connect(&m_timer, &ChatTimer::Ticked, &m_exchange, &ServerExchange::Tick);
    connect(&m_timer, &ChatTimer::Ticked, this, [this] { m_ctcp.Tick(); });
}

bool IrcClient::Quit()
{
    // The QUIT leaves every channel, and a PART before it would make it late: servers count each channel that a PART
    // names against their flood limit. So the windows that close after this say nothing more.
    for (const ChannelConversation* channel : m_session.Windows.Channels())
        m_session.Windows.SetState(channel->Name(), JoinState::NotJoined);
    m_session.Connection.Disconnect();
    return IsConnected();
}

void IrcClient::SetFirstNotice(bool advertise)
{
    for (ChannelConversation* channel : m_session.Windows.Channels())
        channel->FirstNotice = advertise;
}

void IrcClient::AskForServers()
{
    for (ChannelConversation* channel : m_session.Windows.Channels())
        channel->AskForServers = true;
}

void IrcClient::EndSession()
{
    m_session.Prompts.Clear();
    m_session.Modes = {};
    m_session.OwnUserHost.clear();
    m_session.AskedForServers.clear();
    m_interpreter.Reset();
    m_exchange.Reset();
    m_timer.StopAutoJoin();
    emit Closed();
}

void IrcClient::Leave(const Conversation* conversation)
{
    const bool isChannel = conversation->Kind() == Conversation::Role::Channel;
    if (isChannel && m_session.Windows.StateOf(conversation->Name()) == JoinState::Joined)
        m_session.SendData("PART " + conversation->Name());
}

} // namespace chat
