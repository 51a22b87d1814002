#pragma once

#include "chat/irc/ui/ChatWindow.h"

namespace chat {

/// The window of a private conversation, of the server's messages, or of the channel list.
class frmPrivateMessage : public ChatWindow {
    Q_OBJECT

public:
    frmPrivateMessage(IrcClient& client, Conversation& conversation);

    void Open() override;
};

} // namespace chat
