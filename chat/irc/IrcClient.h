#pragma once

#include "chat/irc/ChatTimer.h"
#include "chat/irc/IrcSession.h"
#include "chat/irc/commands/ChatInput.h"
#include "chat/irc/commands/NameListCommands.h"
#include "chat/irc/exchange/ServerExchange.h"
#include "chat/irc/interpreter/Ctcp.h"
#include "chat/irc/interpreter/Interpreter.h"

#include <QObject>

namespace chat {

/// The whole IRC client without its windows: owns its pieces and wires them together.
class IrcClient : public QObject {
    Q_OBJECT

public:
    explicit IrcClient(modGlobals& globals);

    void FileConnect_Click() { m_session.Connection.FileConnect_Click(); }
    bool IsConnected() const { return m_session.Connection.IsConnected(); }
    /// Says goodbye to the server, and so to every channel, unless that has been done. Yields true when `Closed` is
    /// still to come.
    bool Quit();

    /// Each acts on every open channel, at the next tick.
    void SetFirstNotice(bool advertise);
    void AskForServers();

    IrcSession& Session() { return m_session; }
    ChatInput& Input() { return m_input; }
    NameListCommands& Commands() { return m_commands; }
    ServerOffer& Offer() { return m_offer; }
    ChatTimer& Timer() { return m_timer; }
    void ChatExecute(QByteArrayView inData) { m_interpreter.ChatExecute(inData); }

signals:
    /// The caption of the menu item that connects and disconnects.
    void CaptionChanged(const QString& caption);
    /// A received text holds the user's nick.
    void Mentioned();
    void Closed();
    /// A peer's list has added or updated this slot of `GameServers`. The first is for a server whose administrator
    /// password is known, the second for any other.
    void ConnectServer(int index);
    void ServerLearned(int index);

private:
    void EndSession();
    void Leave(const Conversation* conversation);

    IrcSession m_session;
    ServerOffer m_offer;
    ServerExchange m_exchange;
    Ctcp m_ctcp;
    Interpreter m_interpreter;
    ChatInput m_input;
    NameListCommands m_commands;
    ChatTimer m_timer;
};

} // namespace chat
