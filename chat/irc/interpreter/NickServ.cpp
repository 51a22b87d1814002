#include "chat/irc/interpreter/NickServ.h"

#include "chat/irc/IrcSession.h"

#include <algorithm>

namespace chat {

namespace {

const QString kNickServ = "NickServ";
const QString kQuestion = "WHOIS " + kNickServ;
const QStringList kConfirmations = {"Registered", "Password accepted", "You are now identified"};
/// What the service says once a password has proved the nick, which a registration's answer does not.
const QStringList kIdentified = {"Password accepted", "You are now identified"};
const QStringList kRefusals = {"password incorrect", "Invalid password"};

bool HoldsAny(const QString& text, const QStringList& phrases)
{
    return std::ranges::any_of(phrases,
                               [&text](const QString& phrase) { return text.contains(phrase, Qt::CaseInsensitive); });
}

bool IsNumeric(const QString& command)
{
    return command.size() == 3 && std::ranges::all_of(command, [](QChar character) { return character.isDigit(); });
}

} // namespace

NickServ::NickServ(IrcSession& session)
    : m_session(session)
{
}

void NickServ::Hear(const QString& text)
{
    if (!m_session.IsOwnNick(m_sent.Nick))
        m_sent = {m_session.Settings.PlayerName};

    const ChatSettings& settings = m_session.Settings;
    if (text.contains(u" REGISTER") && !std::exchange(m_sent.Register, true) && settings.RegisterNicks)
        Want(&Wanted::Register);
    if (text.contains(u" IDENTIFY ", Qt::CaseInsensitive) && !std::exchange(m_sent.Identify, true))
        Want(&Wanted::Identify);
    Store(text);
    if (m_sent.Delivered && !HoldsAny(text, kConfirmations) && HoldsAny(text, kRefusals))
        AskForPassword();
}

void NickServ::Reset()
{
    m_sent = {};
    m_wanted = {};
    m_queued = false;
    m_answers.clear();
    m_isService = false;
    m_warned = false;
    m_typed.clear();
    m_proving.clear();
}

bool NickServ::HearWhois(const ParsedLine& line)
{
    if (m_answers.empty() || !IsNumeric(line.Command) || !SameName(line.Parameters.value(1), kNickServ))
        return false;
    const bool ours = m_answers.front();
    if (ours)
        Judge(line);
    if (line.Command == u"318") {
        m_answers.pop_front();
        if (ours)
            std::exchange(m_isService, false) ? Deliver() : Refuse();
    }
    return ours;
}

void NickServ::Wrote(const QString& line)
{
    if (!line.startsWith(u"WHOIS ", Qt::CaseInsensitive))
        return;
    const QString nick = line.section(u' ', -1, -1, QString::SectionSkipEmpty);
    if (!SameName(QStringView(nick).sliced(nick.startsWith(u':') ? 1 : 0), kNickServ))
        return;
    // Should the user ask in the same words while ours waits, the answers are the same and either may count.
    const bool ours = m_queued && line == kQuestion;
    if (ours)
        m_queued = false;
    m_answers.push_back(ours);
}

void NickServ::Judge(const ParsedLine& line)
{
    // Services say so where other users' replies name an operator (313) or, on some networks, in one of their own
    // (310); an operator is no service.
    if ((line.Command == u"313" || line.Command == u"310") && line.Trailing.contains(u"service", Qt::CaseInsensitive))
        m_isService = true;
    else if (line.Command == u"401")
        // Whoever asked has gone.
        m_wanted = {};
}

void NickServ::Want(bool Wanted::*request)
{
    if (m_session.Settings.ChatPassword.isEmpty())
        return;
    m_wanted.*request = true;
    // Asked each time, since the nick may have changed hands since the last answer.
    if (!m_queued)
        Ask();
}

void NickServ::Ask()
{
    // An earlier question that has had no end may never have one: the answer to this one counts.
    std::erase(m_answers, true);
    m_isService = false;
    // Ours, not the user's: the server's pause after it must not hold back what he types.
    SendQueue::Line question{kQuestion, SendQueue::Lane::Question};
    // Dropped unsent, as behind a goodbye: the next need asks again.
    question.Done = [this](bool sent) {
        if (!sent)
            m_queued = false;
    };
    m_queued = m_session.Connection.Send(std::move(question));
}

void NickServ::Deliver()
{
    const ChatSettings& settings = m_session.Settings;
    const Wanted wanted = std::exchange(m_wanted, {});
    if (wanted.Register)
        m_session.SendData(PrivmsgLine(kNickServ, "REGISTER " + settings.ChatPassword + u' ' + settings.Email));
    if (wanted.Identify) {
        m_session.SendData(PrivmsgLine(kNickServ, "IDENTIFY " + settings.ChatPassword));
        if (!m_typed.isEmpty())
            m_proving = std::exchange(m_typed, {});
    }
    m_sent.Delivered = m_sent.Delivered || wanted.Register || wanted.Identify;
}

void NickServ::Refuse()
{
    const Wanted wanted = std::exchange(m_wanted, {});
    if ((wanted.Register || wanted.Identify) && !std::exchange(m_warned, true))
        m_session.Windows.ServerMessages().AddText(
            "*** NickServ is no service of this network, so your nickname password was not sent to it", TextType::Info);
}

void NickServ::AskForPassword()
{
    m_proving.clear();
    const auto retry = [this](const QString& password) {
        if (password.isEmpty())
            return;
        m_session.Settings.ChatPassword = password;
        m_typed = password;
        Want(&Wanted::Identify);
    };
    m_session.Prompts.Ask({Prompt::Kind::Password,
                           {},
                           "The Password You entered was incorrect\nPlease enter the correct password:",
                           retry});
}

void NickServ::Store(const QString& text)
{
    // A typed password is kept only once the service has taken it, so that a mistyped one is never kept.
    if (!m_proving.isEmpty() && HoldsAny(text, kIdentified) && !HoldsAny(text, kRefusals))
        m_session.Globals.ChatKey().SetPassword("ChatPassword", std::exchange(m_proving, {}));
}

} // namespace chat
