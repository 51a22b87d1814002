#pragma once

#include <QMenu>

#include <functional>

namespace chat {

class ChannelConversation;
class IrcClient;

/// The pop-up menu for one nick of a channel's name list, as things stand when it opens.
class NameListMenu : public QMenu {
    Q_OBJECT

public:
    /// `window` is that of the channel. The menu's questions belong to it.
    NameListMenu(IrcClient& client, ChannelConversation& channel, const QString& nick, QWidget* window);

private:
    void AddGameMenu();
    void AddChatMenu();
    void AddCtcpMenu(QMenu& parent);

    void Invite();
    void AskToGrantAdmin();
    void AskToIgnore();

    IrcClient& m_client;
    ChannelConversation& m_channel;
    QString m_nick;
};

} // namespace chat
