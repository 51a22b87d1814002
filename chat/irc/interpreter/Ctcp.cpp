#include "chat/irc/interpreter/Ctcp.h"

#include "chat/foundation/Utilities.h"
#include "chat/irc/IrcSession.h"
#include "chat/irc/exchange/ServerExchange.h"
#include "chat/irc/protocol/ParsedLine.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <optional>
#include <utility>

namespace chat {

namespace {

const QString kProductName = "Tavrune Chat";
const QString kWebSite = "tavrune.invalid";

/// A few answers in a few seconds (ticks), as other clients allow.
constexpr int kMostAnswers = 4;
constexpr int kAnswerSpanTicks = 10;
/// The exchange of game servers takes a few messages with each copy of this program in a channel.
constexpr int kMostExchangeAnswers = 20;
const QSet<QString> kAnsweredExchangeMessages = {"SERVERS", "SERVING", "LISTR", "ACCEPT"};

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

QString UserLine(const QString& nick, const QString& label, const QString& value)
{
    return "*** User: " + nick + u' ' + label + ": " + value;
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
        return "Ping to " + nick + " \00309" + seconds + "\003 Second/s";
    }
    return {};
}

} // namespace

Ctcp::Ctcp(IrcSession& session, ServerExchange& exchange)
    : m_session(session)
    , m_exchange(exchange)
    , m_answers(kMostAnswers, kAnswerSpanTicks)
    , m_exchangeAnswers(kMostExchangeAnswers, kAnswerSpanTicks)
{
}

void Ctcp::CTCPProcess(const ParsedLine& line, ChannelConversation* channel)
{
    const QString& nick = line.SourceNick;
    const QStringList words = QString(line.Trailing).remove(kCtcpDelimiter).split(u' ');
    const QString keyword = words.first().toUpper();
    const QString text = words.mid(1).join(u' ');

    if (keyword == u"ACTION") {
        ShowAction(nick, text, channel);
    } else if (keyword == u"SERVER") {
        if (!kAnsweredExchangeMessages.contains(words.value(1).toUpper()) || m_exchangeAnswers.Allow())
            m_exchange.Process(nick, words.value(1), words.value(2));
    } else if (keyword == u"VERSION" && !text.isEmpty()) {
        TakeVersion(nick, text);
    } else if (keyword == u"VERSION" || line.Command != u"NOTICE") {
        const std::optional<QString> answer = AnswerTo(keyword, line.Trailing);
        if (answer && m_answers.Allow())
            m_session.SendData(NoticeLine(nick, *answer));
    } else if (const QString reply = ReplyLine(nick, keyword, words.value(1), text); !reply.isEmpty()) {
        m_session.Windows.ServerMessages().AddText(reply);
    }
}

void Ctcp::Tick()
{
    m_answers.Tick();
    m_exchangeAnswers.Tick();
}

void Ctcp::ShowAction(const QString& nick, const QString& text, ChannelConversation* channel)
{
    const QString prefix = channel ? channel->ChatParticipants.StatusPrefix(nick) : QString();
    Conversation& window = channel ? *channel : m_session.Windows.Private(nick);
    window.AddText("** " + prefix + nick + u' ' + text, TextType::Action);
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
    if (isOrlisk && m_exchangeAnswers.Allow())
        m_session.SendCtcpRequest(nick, "SERVER SERVERS");
}

} // namespace chat
