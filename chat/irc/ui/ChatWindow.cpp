/*
 * Ties one conversation to its child window. Added text goes to txtIncoming and starts the icon
 * blinking unless the window is the current one; a line from txtOutgoing goes through the client's
 * input to the conversation. The base builds the two controls, and SetContent puts a layout around
 * them. BringForward and BlinkUnlessCurrent use mdiArea(), so the window has to be in an area
 * before they are needed.
 */
#include "chat/irc/ui/ChatWindow.h"

#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/irc/IrcClient.h"
#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"

#include <QLayout>
#include <QMdiArea>

#include <chrono>

namespace chat {

namespace {

constexpr std::chrono::seconds kBlinkInterval{1};

ChatView::Content ContentOf(const Conversation& conversation)
{
    const bool isList = conversation.Kind() == Conversation::Role::ChannelList;
    return isList ? ChatView::Content::ChannelList : ChatView::Content::Chat;
}

} // namespace

// The controls are declared before m_client and so are built first, which is why their arguments
// read the parameters and not the members.
ChatWindow::ChatWindow(IrcClient& client, Conversation& conversation)
    : txtIncoming(Named<ChatView>("txtIncoming", client.Session().Globals, ContentOf(conversation)))
    , txtOutgoing(Named<InputLine>("txtOutgoing"))
    , m_client(client)
    , m_conversation(conversation)
    , m_normalIcon(NormalIcon(client.Session().Globals.Folder))
    , m_blinkIcon(BlinkIcon(client.Session().Globals.Folder))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(conversation.Caption());
    txtIncoming->setAccessibleName("Chat text");
    txtOutgoing->TakeTypingFrom(*txtIncoming);
    m_blinkTimer.setInterval(kBlinkInterval);

    connect(&conversation, &Conversation::TextAdded, txtIncoming, &ChatView::AddText);
    connect(&conversation, &Conversation::TextAdded, this, &ChatWindow::BlinkUnlessCurrent);
    connect(&conversation, &Conversation::Renamed, this, [this] { setWindowTitle(m_conversation.Caption()); });
    connect(&conversation, &Conversation::AttentionWanted, this, &ChatWindow::BringForward);
    connect(txtOutgoing, &InputLine::Submitted, this, &ChatWindow::Submit);
    // What he types is his next line: automatic lines that the server would let hold it back wait until it has gone.
    connect(txtOutgoing, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_client.Session().Connection.SetComposing(!text.isEmpty()); });
    connect(&m_blinkTimer, &QTimer::timeout, this, &ChatWindow::ToggleIcon);
}

void ChatWindow::Open()
{
    show();
    RestoreFormPosition(*this, m_client.Session().Globals);
    txtOutgoing->setFocus();
}

void ChatWindow::BringForward()
{
    // Activating a minimised window does not restore it.
    if (isMinimized())
        showNormal();
    mdiArea()->setActiveSubWindow(this);
}

void ChatWindow::StopBlink()
{
    // The timer may stop while the blink icon is showing, so the normal one is put back.
    m_blinkTimer.stop();
    setWindowIcon(m_normalIcon);
}

void ChatWindow::SetContent(QLayout* layout)
{
    auto* content = new QWidget;
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    content->setLayout(layout);
    content->setAutoFillBackground(true);
    // Focus given to the content, as when the window is activated, ends up in the input line.
    content->setFocusProxy(txtOutgoing);
    ApplyTheme(*content, m_client.Session().Globals.Theme);
    setWidget(content);
    // Nothing blinks yet; this call gives the window its first icon.
    StopBlink();
}

void ChatWindow::BlinkUnlessCurrent()
{
    // A running timer is left alone, because start() would begin its second anew: with two lines a
    // second it would never fire.
    if (!Blink() && mdiArea()->currentSubWindow() != this)
        m_blinkTimer.start();
}

void ChatWindow::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    // A new width wraps the lines anew, which can push the newest one out of view.
    txtIncoming->ShowNewest();
}

// Deleting the window, as IrcWindows does at its own end, sends no close event, so neither of
// these steps runs then.
void ChatWindow::closeEvent(QCloseEvent* event)
{
    SaveFormPosition(*this, m_client.Session().Globals);
    m_client.Session().Windows.Close(m_conversation);
    QMdiSubWindow::closeEvent(event);
}

void ChatWindow::Submit(const QString& text)
{
    // The top-level window is captured instead of this one, so the question belongs to the main
    // window. Without an answer the command gets an empty string.
    const auto ask = [owner = window()](const QString& prompt) { return AskText(owner, {prompt}).value_or(QString()); };
    m_client.Input().Submit(m_conversation, text, ask);
}

void ChatWindow::ToggleIcon()
{
    m_blinkState = !m_blinkState;
    setWindowIcon(m_blinkState ? m_normalIcon : m_blinkIcon);
}

} // namespace chat
