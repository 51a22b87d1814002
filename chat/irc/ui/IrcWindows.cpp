#include "chat/irc/ui/IrcWindows.h"

#include "chat/irc/IrcClient.h"
#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/ui/frmMDIChannel.h"
#include "chat/irc/ui/frmPrivateMessage.h"
#include "common/ui/Prompts.h"

#include <QMdiArea>
#include <QScopedValueRollback>

#include <optional>
#include <utility>

namespace chat {

namespace {

/// The size of a window without a saved position: a share of the main window, but no less than this.
constexpr QSize kSmallestFirstSize = {440, 240};
constexpr double kChannelShare = 0.85;
constexpr double kPrivateShare = 0.6;

} // namespace

IrcWindows::IrcWindows(IrcClient& client, QMdiArea& area)
    : m_client(client)
    , m_area(area)
    , m_options(client.Session(), area)
{
    // Otherwise a window that minimises itself beside a maximised one would be maximised instead.
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_minimiseTimer.setSingleShot(true);
    connect(&m_minimiseTimer, &QTimer::timeout, this, &IrcWindows::MinimisePrivateWindows);
    connect(&area, &QMdiArea::subWindowActivated, this, &IrcWindows::OnActivated);
    connect(&client.Session().Windows, &Conversations::Opened, this, &IrcWindows::OpenWindow);
    connect(&client.Session().Prompts, &PromptQueue::CurrentChanged, this, &IrcWindows::ShowPrompt);
}

IrcWindows::~IrcWindows()
{
    m_area.disconnect(this);
    delete m_promptBox;
    qDeleteAll(m_area.findChildren<ChatWindow*>());
}

ChatWindow* IrcWindows::MakeWindow(Conversation& conversation)
{
    auto* channel = qobject_cast<ChannelConversation*>(&conversation);
    if (!channel)
        return new frmPrivateMessage(m_client, conversation);

    auto* window = new frmMDIChannel(m_client, *channel);
    connect(window, &frmMDIChannel::OptionsWanted, channel, [this, channel] { m_options.Open(*channel); });
    connect(window, &frmMDIChannel::PrivateWindowWanted, this,
            [this](const QString& nick) { emit m_client.Session().Windows.Private(nick).AttentionWanted(); });
    return window;
}

void IrcWindows::OpenWindow(Conversation* conversation)
{
    QMdiSubWindow* previous = m_area.currentSubWindow();
    ChatWindow* typedIn = TypedIn();
    ChatWindow* window = MakeWindow(*conversation);
    const double share = conversation->Kind() == Conversation::Role::Channel ? kChannelShare : kPrivateShare;
    // The size comes first, since the area looks for a place as soon as it is given the window.
    window->resize((m_area.size() * share).expandedTo(kSmallestFirstSize));
    m_area.addSubWindow(window);
    window->Open();
    // Neither the status window, which comes back unasked, nor one that opens minimised may take the user's typing;
    // nor may any window while a line is being typed, such as the channel of an autojoin or a peer's private message,
    // or the rest of the line would go there.
    if (previous && (conversation->Kind() == Conversation::Role::Status || window->isMinimized() || typedIn))
        m_area.setActiveSubWindow(previous);
    if (typedIn && conversation->Kind() == Conversation::Role::Private)
        typedIn->Shown().AddText(
            "*** A private window with " + CloseDirections(conversation->Caption()) + " has opened", TextType::Info2);
}

ChatWindow* IrcWindows::TypedIn() const
{
    auto* window = qobject_cast<ChatWindow*>(m_area.currentSubWindow());
    return window && !window->txtOutgoing->text().isEmpty() ? window : nullptr;
}

void IrcWindows::OnActivated(QMdiSubWindow* window)
{
    if (!window || m_minimising)
        return;
    if (auto* chatWindow = qobject_cast<ChatWindow*>(window))
        chatWindow->StopBlink();
    // Not now: the area is still in the middle of switching windows.
    m_minimiseTimer.start();
}

void IrcWindows::MinimisePrivateWindows()
{
    QMdiSubWindow* current = m_area.currentSubWindow();
    const QScopedValueRollback minimising(m_minimising, true);
    for (QMdiSubWindow* window : m_area.subWindowList()) {
        if (!current || window == current || window->isMinimized() || !qobject_cast<frmPrivateMessage*>(window))
            continue;
        // Minimising a window activates it.
        window->showMinimized();
        m_area.setActiveSubWindow(current);
    }
}

void IrcWindows::ShowPrompt()
{
    m_promptGuarded = false;
    if (m_promptBox) {
        m_promptBox->hide();
        std::exchange(m_promptBox, nullptr)->deleteLater();
    }
    PromptQueue& prompts = m_client.Session().Prompts;
    const Prompt* prompt = prompts.Current();
    if (!prompt)
        return;

    if (prompt->Asks == Prompt::Kind::YesNo) {
        // It may take the focus while the user is typing, so Enter and the blank must not say Yes.
        const Message question{prompt->Text, prompt->Title, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No};
        m_promptBox = OpenMessage(&m_area, question, [&prompts](QMessageBox::StandardButton answer) {
            answer == QMessageBox::Yes ? prompts.Accept() : prompts.Decline();
        });
    } else {
        // Or the rest of a line that the user is typing would become the answer, a password even.
        const Question question{prompt->Text, prompt->Title, {}, prompt->Asks == Prompt::Kind::Password, !TypedIn()};
        m_promptBox = OpenAskText(&m_area, question, [&prompts](const std::optional<QString>& answer) {
            answer ? prompts.Accept(*answer) : prompts.Decline();
        });
        if (!question.TakesKeys)
            GuardPrompt();
    }
}

void IrcWindows::GuardPrompt()
{
    m_promptGuarded = true;
    m_promptBox->installEventFilter(this);
    for (QWidget* control : m_promptBox->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool IrcWindows::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!m_promptGuarded || !m_promptBox || !widget || (widget != m_promptBox && !m_promptBox->isAncestorOf(widget)))
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_promptGuarded = false;
        m_promptBox->activateWindow();
    } else if (event->type() == QEvent::WindowActivate && watched == m_promptBox) {
        // Not every window system opens a window without making it the active one.
        if (ChatWindow* typedIn = TypedIn()) {
            m_area.window()->activateWindow();
            typedIn->txtOutgoing->setFocus();
        } else {
            m_promptGuarded = false;
        }
    }
    return false;
}

} // namespace chat
