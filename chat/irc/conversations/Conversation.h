#pragma once

#include "chat/foundation/ChatLog.h"
#include "chat/foundation/TextType.h"

#include <QObject>

namespace chat {

struct modGlobals;

/// What one chat window stands for. Lines go into its log and on to whichever window shows it.
class Conversation : public QObject {
    Q_OBJECT

public:
    enum class Role { Channel, Private, Status, ChannelList };

    Conversation(modGlobals& globals, Role role, const QString& name);

    Role Kind() const { return m_role; }
    /// The channel, the nick or the server: where text typed here is sent.
    QString Name() const { return m_name; }
    QString Caption() const;
    void Rename(const QString& name);

    void AddText(const QString& text, TextType type = TextType::Normal);

signals:
    void TextAdded(const QString& text, chat::TextType type);
    void Renamed();
    /// The user must not miss what was just written.
    void AttentionWanted();

protected:
    /// Logs a line and yields it as it is to be shown: in a channel, a language message in the user's language.
    QString Admit(const QString& text);

private:
    modGlobals& m_globals;
    Role m_role;
    QString m_name;
    ChatLog m_log;
};

} // namespace chat
