#pragma once

#include "chat/irc/ui/ChatWindow.h"

class QTreeView;

namespace chat {

class ChannelConversation;

/// The window of a channel: its topic above the chat text, and its name list beside it.
class frmMDIChannel : public ChatWindow {
    Q_OBJECT

public:
    frmMDIChannel(IrcClient& client, ChannelConversation& channel);

    ChatView* const txtTopic;
    QTreeView* const lstNameList;

signals:
    void OptionsWanted();
    void PrivateWindowWanted(const QString& nick);

private:
    void SetUpTopic();
    void SetUpNameList();
    void LayOut();

    void ShowTopicMenu(const QPoint& point);
    void ShowNameListMenu(const QPoint& point);
    void mnuTopicSetTopic_Click();

    ChannelConversation& m_channel;
};

} // namespace chat
