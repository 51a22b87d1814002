#include "chat/irc/interpreter/Ctcp.h"

#include "chat/foundation/Utilities.h"
#include "chat/irc/IrcSession.h"
#include "chat/irc/exchange/ServerExchange.h"
#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/MessageSplitter.h"
#include "chat/irc/protocol/ParsedLine.h"

#include <QDateTime>
#include <QHash>
#include <QScopeGuard>

#include <optional>
#include <utility>

namespace chat {

namespace {

const QString kProductName = "Tavrune Chat";
const QString kWebSite = "tavrune.invalid";

/// A few answers to each sender in a few seconds (ticks), as other clients allow; the send queue shares out what all
/// senders together may have.
constexpr ReplyLimit::Budget kAnswersPerSender = {3, 10};
/// A copy asks again when it probes another channel that we share.
constexpr ReplyLimit::Budget kExchangeRequestsPerSender = {2, 10};

const QHash<QString, QString> kReplyLabels = {
    {"SOURCE", "Source"}, {"USERINFO", "Userinfo"}, {"CLIENTINFO", "ClientInfo"},
    {"ERRMSG", "Errmsg"}, {"FINGER", "Finger"},
};

/// The text of the NOTICE that answers a request; nothing for a keyword that is not answered.
std::optional<QString> AnswerTo(const QString& keyword, const QString& message)
{
    const QHash<QString, QString> answers = {
        {"PING", message},
        {"VERSION", CtcpText("VERSION " + kProductName + u':' + GetVersionString() + ":WIN32")},
        {"SOURCE", CtcpText("SOURCE " + kWebSite + ":Tavrune Software:TavruneSetup.exe")},
        {"CLIENTINFO", CtcpText("CLIENTINFO ACTION CLIENTINFO ERRMSG FINGER PING SOURCE TIME VERSION")},
        {"ERRMSG", CtcpText("ERRMSG " + message)},
        {"TIME", CtcpText("TIME " + QString::number(QDateTime::currentSecsSinceEpoch()))},
        {"FINGER", CtcpText("FINGER Not Supported")},
    };
    return answers.contains(keyword) ? std::optional(answers[keyword]) : std::nullopt;
}

/// The longest start of `text` that takes at most `bytes` in UTF-8, cut between code points.
QStringView Utf8Start(QStringView text, qsizetype bytes)
{
    qsizetype end = 0;
    for (qsizetype used = 0; end < text.size();) {
        const qsizetype step = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        used += Utf8Size(text.sliced(end, step));
        if (used > bytes)
            break;
        end += step;
    }
    return text.first(end);
}

/// A long request echoed whole would pass what the server relays; cut, it still ends its CTCP.
QString Fitted(const QString& answer, qsizetype room)
{
    if (Utf8Size(answer) <= room || !answer.startsWith(kCtcpDelimiter))
        return answer;
    return kCtcpDelimiter + Utf8Start(QStringView(answer).sliced(1), room - 2).toString() + kCtcpDelimiter;
}

QString UserLine(const QString& nick, const QString& label, const QString& value)
{
    return "*** User: " + CloseDirections(nick) + u' ' + label + ": " + value;
}

/// The line that shows a reply; empty when there is nothing to show. `text` is all that follows the keyword.
QString ReplyLine(const QString& nick, const QString& keyword, const QString& argument, const QString& text)
{
    if (kReplyLabels.contains(keyword))
        return argument.isEmpty() ? QString() : UserLine(nick, kReplyLabels[keyword], argument);

    bool isMoment = false;
    const qint64 moment = argument.toUInt(&isMoment);
    if (keyword == u"TIME" && !text.trimmed().isEmpty())
        return UserLine(nick, "Localtime", isMoment ? UnixToDate(moment) : text.trimmed());
    if (isMoment && keyword == u"PING") {
        const QString seconds = QString::number(QDateTime::currentSecsSinceEpoch() - moment);
        return "Ping to " + CloseDirections(nick) + " \00309" + seconds + "\003 Second/s";
    }
    return {};
}

} // namespace

Ctcp::Ctcp(IrcSession& session, ServerExchange& exchange)
    : m_session(session)
    , m_exchange(exchange)
    , m_answers(kAnswersPerSender)
    , m_exchangeRequests(kExchangeRequestsPerSender)
{
}

void Ctcp::CTCPProcess(const ParsedLine& line, ChannelConversation* channel)
{
    const QString& nick = line.SourceNick;
    const QStringList words = QString(line.Trailing).remove(kCtcpDelimiter).split(u' ');
    const QString keyword = words.first().toUpper();
    const QString text = words.mid(1).join(u' ');
    // Answers are counted against the sender, which an outsider stays whatever nick it takes.
    const auto asking = std::exchange(m_session.Asking, {nick, line.SourceHost});
    const auto restore = qScopeGuard([&] { m_session.Asking = asking; });
    const QString peer = m_session.PeerOf(nick);
    // We may not have known how the server shows a friend when the user wrote to it.
    if (m_session.Friends.contains(nick.toUpper()))
        m_session.Connection.Befriend(peer);

    if (keyword == u"ACTION") {
        ShowAction(nick, text, channel);
    } else if (keyword == u"SERVER") {
        // Answers to what we asked are taken by the exchange itself, or dropped.
        const bool request = ServerExchange::IsRequest(words.value(1));
        if (request)
            m_session.Connection.Asked(peer);
        if (!request || m_exchangeRequests.Allow(peer))
            m_exchange.Process(nick, words.value(1), words.value(2));
    } else if (keyword == u"VERSION" && !text.isEmpty()) {
        TakeVersion(nick, text);
    } else if (keyword == u"VERSION" || line.Command != u"NOTICE") {
        const std::optional<QString> answer = AnswerTo(keyword, line.Trailing);
        const QString head = NoticeLine(nick, {});
        if (answer)
            m_session.Connection.Asked(peer);
        // A copy learns by our version that we are one, so that answer is worth its wait and tells nothing that grows
        // untrue; a late PING or TIME tells a lag or a time that is not there.
        if (answer && m_answers.Allow(peer))
            m_session.Connection.Send({head + Fitted(*answer, m_session.RoomForOwnText(head, {})),
                                       SendQueue::Lane::Answer,
                                       FloodRule::kLinePause,
                                       {},
                                       peer,
                                       keyword != u"VERSION"});
    } else if (const QString reply = ReplyLine(nick, keyword, words.value(1), text); !reply.isEmpty()) {
        m_session.Windows.ServerMessages().AddText(reply);
    }
}

void Ctcp::Tick()
{
    m_answers.Tick();
    m_exchangeRequests.Tick();
}

void Ctcp::ShowAction(const QString& nick, const QString& text, ChannelConversation* channel)
{
    const QString prefix = channel ? channel->ChatParticipants.StatusPrefix(nick) : QString();
    Conversation& window = channel ? *channel : m_session.Windows.Private(nick);
    window.AddText("** " + prefix + CloseDirections(nick) + u' ' + text, TextType::Action);
}

void Ctcp::TakeVersion(const QString& nick, const QString& version)
{
    if (std::exchange(VersionRequested, false))
        m_session.Windows.ServerMessages().AddText(UserLine(nick, "Version", version));

    const bool isOrlisk = SameName(version.section(u':', 0, 0), kProductName);
    for (ChannelConversation* channel : m_session.Windows.Channels()) {
        if (const Participant record = channel->ChatParticipants.Find(nick))
            record->IsOrlisk = isOrlisk;
    }
    if (isOrlisk)
        m_exchange.AskForServers(nick);
}

} // namespace chat
