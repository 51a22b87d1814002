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

} // namespace

NickServ::NickServ(IrcSession& session)
    : m_session(session)
{
}

void NickServ::Hear(const QString& text)
{
    if (!m_session.IsOwnNick(m_sent.Nick))
        m_sent = {m_session.Settings.PlayerName};

    if (text.contains(u" REGISTER") && !m_sent.Register)
        Register();
    if (text.contains(u" IDENTIFY ", Qt::CaseInsensitive) && !m_sent.Identify)
        Identify();
    if ((m_sent.Register || m_sent.Identify) && !HoldsAny(text, kConfirmations) && HoldsAny(text, kRefusals))
        AskForPassword();
}

void NickServ::Register()
{
    const ChatSettings& settings = m_session.Settings;
    m_sent.Register = true;
    if (settings.RegisterNicks && !settings.ChatPassword.isEmpty())
        m_session.SendData(PrivmsgLine(kNickServ, "REGISTER " + settings.ChatPassword + u' ' + settings.Email));
}

void NickServ::Identify()
{
    m_sent.Identify = true;
    if (!m_session.Settings.ChatPassword.isEmpty())
        m_session.SendData(PrivmsgLine(kNickServ, "IDENTIFY " + m_session.Settings.ChatPassword));
}

void NickServ::AskForPassword()
{
    const auto retry = [this](const QString& password) {
        if (password.isEmpty())
            return;
        m_session.Settings.ChatPassword = password;
        Identify();
    };
    m_session.Prompts.Ask({Prompt::Kind::Password,
                           {},
                           "The Password You entered was incorrect\nPlease enter the correct password:",
                           retry});
}

} // namespace chat
