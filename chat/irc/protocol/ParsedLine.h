#pragma once

#include <QStringList>

namespace chat {

/// A received line, taken apart into what the handlers ask about.
struct ParsedLine {
    QString Line;
    /// The command of a line without a source, such as "PING" or "NOTICE AUTH".
    QString LeadCommand;
    /// From a user: the nick and the user@host. From a server: its name.
    QString SourceNick;
    QString SourceHost;
    QString ServerPrefix;
    QString Command;
    QStringList Parameters;
    /// Whom the line is about: the addressee, the member who joins or is kicked, the new nick.
    QString Target;
    /// The channel in whose window the line belongs.
    QString ChannelName;
    /// The mode letters and their arguments; for an entry of the ban list its mask, setter and time.
    QString ModeText;
    QString Trailing;
    bool SenderIsOrlisk = false;
    bool SenderServing = false;
    /// The sender is on the ignore list: the line may change a channel's state, but shows nothing.
    bool SenderIgnored = false;

    QString Sender() const { return SourceNick.isEmpty() ? ServerPrefix : SourceNick; }
    bool IsMessage() const { return Command == u"PRIVMSG" || Command == u"NOTICE"; }
    bool IsErrorReply() const;
};

/// `serverName` is the name by which the server calls itself.
ParsedLine ParseLine(const QString& line, QStringView serverName = {});

} // namespace chat
