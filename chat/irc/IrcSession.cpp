#include "chat/irc/IrcSession.h"

#include "chat/irc/protocol/MessageSplitter.h"

namespace chat {

QStringList IrcSession::SendMessage(const QString& command, const QString& target, const QString& text,
                                    const QString& ctcp)
{
    if (!Connection.IsConnected())
        return {};
    const QString head = command + u' ' + target + " :" + (ctcp.isEmpty() ? QString() : kCtcpDelimiter + ctcp + u' ');
    const QString tail = ctcp.isEmpty() ? QString() : QString(kCtcpDelimiter);
    const QString source =
        Settings.PlayerName + u'!' + (OwnUserHost.isEmpty() ? QString(kLongestUserHost, u'x') : OwnUserHost);
    QStringList pieces;
    for (const TextPiece& piece : SplitText(text, RoomForText(source, head, tail))) {
        pieces.append(piece.Whole());
        SendData(head + pieces.last() + tail);
    }
    return pieces;
}

} // namespace chat
