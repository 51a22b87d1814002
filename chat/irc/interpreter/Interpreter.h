#pragma once

#include "chat/irc/interpreter/ChannelEvents.h"
#include "chat/irc/interpreter/MessageRouter.h"
#include "chat/irc/interpreter/ServerReplies.h"
#include "chat/irc/protocol/LineFramer.h"

#include <QHash>
#include <QObject>

namespace chat {

/// Reads what the IRC server sends, and hands each line on by the join state of its channel.
class Interpreter : public QObject {
    Q_OBJECT

public:
    Interpreter(IrcSession& session, Ctcp& ctcp);

    void ChatExecute(QByteArrayView inData);
    /// Forgets what belonged to the connection that has ended.
    void Reset();

signals:
    void Mentioned();

private:
    void Execute(ParsedLine line);
    void NoteFirstReply(const ParsedLine& line);
    void NoteOwnAddress(const ParsedLine& line);
    bool CheckIgnoreList(const QString& nick);
    void ExecuteInChannel(const ParsedLine& line);
    /// A line about a channel that we are neither in nor joining.
    void ExecuteOutsideChannel(const ParsedLine& line);
    void ExecuteWithoutChannel(const ParsedLine& line);
    void ExecuteChannelError(const ParsedLine& line);

    IrcSession& m_session;
    LineFramer m_framer;
    /// The nicks that the server has been asked to silence on this connection, with the ignore's expiry then.
    QHash<QString, qint64> m_silenced;
    NickServ m_nickServ;
    ServerReplies m_replies;
    ChannelEvents m_channelEvents;
    MessageRouter m_router;
};

} // namespace chat
