#pragma once

#include "chat/irc/ui/ChannelOptionsOpener.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QMdiArea;
class QMdiSubWindow;

namespace chat {

class ChatWindow;
class IrcClient;

/// Gives each conversation of the client its child window, and shows the questions that the client raises.
class IrcWindows : public QObject {
    Q_OBJECT

public:
    IrcWindows(IrcClient& client, QMdiArea& area);
    /// Takes the windows with it, since they cannot outlive the client.
    ~IrcWindows() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChatWindow* MakeWindow(Conversation& conversation);
    void OpenWindow(Conversation* conversation);
    /// The window whose input line holds what the user is typing, if any.
    ChatWindow* TypedIn() const;
    void OnActivated(QMdiSubWindow* window);
    void MinimisePrivateWindows();
    void ShowPrompt();
    /// Keeps a box that opened while the user typed from taking the keys, until the user clicks it.
    void GuardPrompt();

    IrcClient& m_client;
    QMdiArea& m_area;
    ChannelOptionsOpener m_options;
    QPointer<QDialog> m_promptBox;
    bool m_promptGuarded = false;
    QTimer m_minimiseTimer;
    bool m_minimising = false;
};

} // namespace chat
