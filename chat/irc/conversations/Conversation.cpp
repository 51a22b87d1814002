/*
 * Passes each line for a window through Admit, which logs it and may translate it, before a signal
 * carries it to whoever shows it. The log is chosen once, from the role and name given at
 * construction.
 */
#include "chat/irc/conversations/Conversation.h"

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"

#include <optional>

namespace chat {

namespace {

constexpr QChar kLanguageMark = u'·';

ChatLog LogFor(const modGlobals& globals, Conversation::Role role, const QString& name)
{
    // Upper case gives "#Chat" and "#chat" the same log name.
    if (role == Conversation::Role::Channel)
        return {globals.Folder, globals.Settings, LogKind::Channel, name.toUpper()};
    if (role == Conversation::Role::Status)
        return {globals.Folder, globals.Settings, LogKind::Status, "SERVERMESSAGES"};
    return {globals.Folder, globals.Settings, LogKind::Private, name};
}

} // namespace

Conversation::Conversation(modGlobals& globals, Role role, const QString& name)
    : m_globals(globals)
    , m_role(role)
    , m_name(name)
    , m_log(LogFor(globals, role, name))
{
}

QString Conversation::Caption() const
{
    return m_role == Role::Channel ? "Channel: " + m_name : m_name;
}

// The log is not told, so it keeps the name it was created with.
void Conversation::Rename(const QString& name)
{
    m_name = name;
    emit Renamed();
}

void Conversation::AddText(const QString& text, TextType type)
{
    emit TextAdded(Admit(text), type);
}

QString Conversation::Admit(const QString& text)
{
    m_log.WriteChatLog(text);
    if (m_role != Role::Channel || !text.startsWith(kLanguageMark))
        return text;

    // The mark is cut off before the lookup. A resolved message is logged in both forms; an
    // unresolved one is shown as it came, mark included.
    const std::optional<QString> resolved = ResolveLangMessage(m_globals.LanguageTexts, text.sliced(1));
    if (resolved)
        m_log.WriteChatLog(*resolved);
    return resolved.value_or(text);
}

} // namespace chat
