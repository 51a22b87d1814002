#include "chat/irc/ui/frmPrivateMessage.h"

#include "platform/Units.h"

#include <QVBoxLayout>

namespace chat {

namespace {

/// Their windows open by themselves at every connection, so they may stay as the user left them.
const QStringList kServices = {"DIVivi", "ChanServ", "NickServ"};

} // namespace

frmPrivateMessage::frmPrivateMessage(IrcClient& client, Conversation& conversation)
    : ChatWindow(client, conversation)
{
    setObjectName("frmPrivateMessage");
    auto* layout = new QVBoxLayout;
    layout->addWidget(txtIncoming);
    layout->addWidget(txtOutgoing);
    SetContent(layout);
    setMinimumSize(TwipsToPixels(4200), TwipsToPixels(2000));
}

void frmPrivateMessage::Open()
{
    ChatWindow::Open();
    if (!kServices.contains(windowTitle()) && (isMinimized() || isMaximized()))
        showNormal();
}

} // namespace chat
