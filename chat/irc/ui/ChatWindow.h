#pragma once

#include "chat/irc/ui/ChatView.h"
#include "chat/irc/ui/InputLine.h"

#include <QIcon>
#include <QMdiSubWindow>
#include <QTimer>

namespace chat {

class Conversation;
class IrcClient;

/// What all chat windows share: the text of a conversation, an input line, and an icon that blinks at unseen text.
class ChatWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    ChatView* const txtIncoming;
    InputLine* const txtOutgoing;

    /// Shows the window for the first time, where it was when last closed.
    virtual void Open();
    void BringForward();

    bool Blink() const { return m_blinkTimer.isActive(); }
    Conversation& Shown() const { return m_conversation; }
    void StopBlink();

protected:
    /// The gap around and between the controls.
    static constexpr int kGap = 4;

    ChatWindow(IrcClient& client, Conversation& conversation);

    void SetContent(QLayout* layout);
    void BlinkUnlessCurrent();
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    IrcClient& Client() const { return m_client; }

private:
    void Submit(const QString& text);
    void ToggleIcon();

    IrcClient& m_client;
    Conversation& m_conversation;
    QTimer m_blinkTimer;
    bool m_blinkState = false;
    /// Made once: each icon made anew would draw and keep its pictures anew, at every blink.
    const QIcon m_normalIcon;
    const QIcon m_blinkIcon;
};

} // namespace chat
