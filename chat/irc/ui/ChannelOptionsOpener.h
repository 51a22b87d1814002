#pragma once

#include "chat/irc/conversations/ChannelConversation.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>

namespace chat {

struct IrcSession;

/// Fetches a channel's modes and bans, and opens its options once they are in and no other options are open.
class ChannelOptionsOpener : public QObject {
    Q_OBJECT

public:
    ChannelOptionsOpener(IrcSession& session, QWidget& owner);
    ~ChannelOptionsOpener() override;

    void Open(ChannelConversation& channel);

private:
    struct Request {
        QPointer<ChannelConversation> Channel;
        QDeadlineTimer Limit;
        bool BansAreIn = false;
    };

    void NoteBansAreIn();
    void DropStaleRequests();
    void OpenNext();

    IrcSession& m_session;
    QWidget& m_owner;
    QList<Request> m_requests;
    QPointer<QDialog> m_dialog;
};

} // namespace chat
