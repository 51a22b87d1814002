#pragma once

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"
#include "chat/irc/IrcConnection.h"
#include "chat/irc/PromptQueue.h"
#include "chat/irc/conversations/Conversations.h"
#include "chat/irc/protocol/IrcMessage.h"
#include "chat/irc/protocol/ModeRules.h"

#include <QSet>

#include <functional>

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
    /// Told one piece of a message.
    using PieceHandler = std::function<void(const QString& piece)>;
    /// Sends a PRIVMSG or NOTICE in as many lines as the server needs to relay all of `text`, each piece inside the
    /// CTCP `ctcp` when one is given. `sent` is told each piece as it goes out; `dropped`, once, the text that the
    /// connection ended before it went. Yields false, and sends nothing, while there is no connection.
    bool SendMessage(const QString& command, const QString& target, const QString& text, const QString& ctcp = {},
                     const PieceHandler& sent = {}, const PieceHandler& dropped = {});
    /// Automatic answers to peers, and the exchange with them, go in lanes of their own, counted against the peer:
    /// they do not wait long behind what the user sends, nor take much from it.
    bool SendCtcpRequest(const QString& target, const QString& text, SendQueue::Lane lane = SendQueue::Lane::Ordinary)
    {
        return Connection.Send({PrivmsgLine(target, CtcpText(text)), lane, FloodRule::kLinePause, {}, PeerOf(target)});
    }
    bool SendCtcpReply(const QString& nick, const QString& text, SendQueue::Lane lane = SendQueue::Lane::Ordinary)
    {
        return Connection.Send({NoticeLine(nick, CtcpText(text)), lane, FloodRule::kLinePause, {}, PeerOf(nick)});
    }
    /// Whom a channel probe is for: the newcomers' probe asks, by nick, only those who joined since the last one and
    /// have not been asked, so that the others do not answer again.
    enum class Probe { Everyone, Newcomers };
    /// Who a peer is for the send queue's turns. Copies on one computer or behind one router share user@host, and
    /// each that is in a channel with us is a peer of its own; anyone else is known by its user@host alone, so that a
    /// new nick is no new peer.
    QString PeerOf(const QString& nick) const;
    /// The user has written to `nick`, whose requests are answered first from now on.
    void Befriend(const QString& nick)
    {
        Friends.insert(nick.toUpper());
        Connection.Befriend(PeerOf(nick));
    }
    /// A member that takes another nick stays the peer that it was.
    void PeerRenamed(const QString& nick, const QString& newNick, const QString& userHost);
    /// Every copy of this program in the channel answers, and is then asked for its game servers once.
    void ProbeChannel(ChannelConversation& channel, Probe probe = Probe::Everyone);
    /// Only a nick that is in a channel with us is asked for its servers; anyone else could make us write to anyone.
    bool SharesChannelWith(const QString& nick) const;
    /// One who has left every channel that we share is asked again when it comes back, yet keeps, by its user@host,
    /// what it has asked: leaving and coming back under another nick brings no fresh share of our answers.
    void ForgetAskedIfGone(const QString& nick, const QString& userHost = {});
    /// One who joins a channel of ours takes along what its user@host asked from outside.
    void PeerJoined(const QString& nick, const QString& userHost);
    /// Once we have left a channel, for each of its members.
    void ForgetAskedWhoLeft();
    /// How the server will show us to others: a longest guess while we do not know, or do not believe, what it shows.
    QString OwnSource() const;
    /// The bytes that a line `head` + text + `tail` leaves for the text, once the server has put our source in front.
    qsizetype RoomForOwnText(QStringView head, QStringView tail) const;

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
    /// The nicks, in upper case, asked for their game servers since the last probe; all of them channel members.
    QSet<QString> AskedForServers;
    /// The nicks, in upper case, that the user has written to.
    QSet<QString> Friends;
    struct Requester {
        QString Nick;
        QString UserHost;
    };
    /// The sender of the request being handled, as the server showed it.
    Requester Asking;
};

} // namespace chat
