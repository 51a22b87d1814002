#include "chat/irc/interpreter/NickServ.h"

#include "chat/irc/IrcSession.h"

#include <algorithm>

namespace chat {

namespace {

const QString kNickServ = "NickServ";
const QStringList kConfirmations = {"Registered", "Password accepted", "You are now identified"};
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
    if (m_sent.Delivered && !HoldsAny(text, kConfirmations) && HoldsAny(text, kRefusals))
        AskForPassword();
}

void NickServ::Reset()
{
    m_sent = {};
    m_wanted = {};
    m_asking = false;
    m_isService = false;
    m_warned = false;
}

bool NickServ::HearWhois(const ParsedLine& line)
{
    if (!m_asking || !IsNumeric(line.Command) || !SameName(line.Parameters.value(1), kNickServ))
        return false;
    // Services on the networks we know say so in the reply that otherwise names an operator.
    if (line.Command == u"313" && line.Trailing.contains(u"service", Qt::CaseInsensitive))
        m_isService = true;
    if (line.Command == u"318") {
        m_asking = false;
        std::exchange(m_isService, false) ? Deliver() : Refuse();
    } else if (line.Command == u"401") {
        // Whoever asked has gone.
        m_asking = false;
        m_wanted = {};
    }
    return true;
}

void NickServ::Want(bool Wanted::*request)
{
    if (m_session.Settings.ChatPassword.isEmpty())
        return;
    m_wanted.*request = true;
    // Asked each time, since the nick may have changed hands since the last answer.
    if (!m_asking) {
        m_isService = false;
        m_asking = m_session.SendData("WHOIS " + kNickServ);
    }
}

void NickServ::Deliver()
{
    const ChatSettings& settings = m_session.Settings;
    const Wanted wanted = std::exchange(m_wanted, {});
    if (wanted.Register)
        m_session.SendData(PrivmsgLine(kNickServ, "REGISTER " + settings.ChatPassword + u' ' + settings.Email));
    if (wanted.Identify)
        m_session.SendData(PrivmsgLine(kNickServ, "IDENTIFY " + settings.ChatPassword));
    m_sent.Delivered = m_sent.Delivered || wanted.Register || wanted.Identify;
}

void NickServ::Refuse()
{
    m_wanted = {};
    if (!std::exchange(m_warned, true))
        m_session.Windows.ServerMessages().AddText(
            "*** NickServ is no service of this network, so your nickname password was not sent to it", TextType::Info);
}

void NickServ::AskForPassword()
{
    const auto retry = [this](const QString& password) {
        if (password.isEmpty())
            return;
        m_session.Settings.ChatPassword = password;
        Want(&Wanted::Identify);
    };
    m_session.Prompts.Ask({Prompt::Kind::Password,
                           {},
                           "The Password You entered was incorrect\nPlease enter the correct password:",
                           retry});
}

} // namespace chat
