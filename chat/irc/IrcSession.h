#pragma once

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"
#include "chat/irc/IrcConnection.h"
#include "chat/irc/PromptQueue.h"
#include "chat/irc/conversations/Conversations.h"
#include "chat/irc/protocol/IrcMessage.h"
#include "chat/irc/protocol/ModeRules.h"

namespace chat {

/// What the handlers and commands of the IRC client all work on.
struct IrcSession {
    explicit IrcSession(modGlobals& globals)
        : Globals(globals)
        , Settings(globals.Settings)
        , Windows(globals)
        , Connection(globals, Windows)
    {
    }

    bool IsOwnNick(const QString& nick) const { return SameName(nick, Settings.PlayerName); }
    /// The own nick as it appears in a channel, after "@" or "+".
    QString OwnNameIn(const ChannelConversation& channel) const
    {
        return channel.ChatParticipants.StatusPrefix(Settings.PlayerName) + Settings.PlayerName;
    }
    /// A message to or from `peer` as it may be shown and logged.
    QString Masked(const QString& peer, const QString& message) const
    {
        return SameName(peer, u"NickServ") ? MaskNickServPassword(message, Settings.ChatPassword) : message;
    }

    bool SendData(const QString& line) { return Connection.SendData(line); }
    /// Sends a PRIVMSG or NOTICE in as many lines as the server needs to relay all of `text`, each piece inside the
    /// CTCP `ctcp` when one is given. Yields the pieces as they went out; nothing while there is no connection.
    QStringList SendMessage(const QString& command, const QString& target, const QString& text,
                            const QString& ctcp = {});
    bool SendCtcpRequest(const QString& target, const QString& text)
    {
        return SendData(PrivmsgLine(target, CtcpText(text)));
    }
    bool SendCtcpReply(const QString& nick, const QString& text) { return SendData(NoticeLine(nick, CtcpText(text))); }
    /// Every copy of this program in the channel answers, and is then asked for its game servers.
    void ProbeChannel(const QString& channel) { SendData("PRIVMSG " + channel + u' ' + CtcpText("VERSION")); }

    modGlobals& Globals;
    ChatSettings& Settings;
    Conversations Windows;
    IrcConnection Connection;
    PromptQueue Prompts;
    ModeRules Modes;
    /// The message of the day has ended, and the autojoin channels are still to be joined.
    bool AutoJoinPending = false;
    /// Our user@host as the server last showed it; empty while it has not.
    QString OwnUserHost;
};

} // namespace chat
