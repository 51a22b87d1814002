/*
 * Sends a typed line on Enter and lets Up and Down walk through earlier ones. Both work on one
 * list whose last element is kept for the unsent draft, with m_shown as the position on display.
 */
#include "game/table/ui/panel/ChatInput.h"

#include <QKeyEvent>

#include <algorithm>

namespace game {

namespace {

constexpr int kRememberedLines = 200;

} // namespace

ChatInput::ChatInput(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::returnPressed, this, &ChatInput::Enter);
}

void ChatInput::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        Recall(-1);
    else if (event->key() == Qt::Key_Down)
        Recall(1);
    else
        QLineEdit::keyPressEvent(event);
}

void ChatInput::Enter()
{
    const QString line = text();
    if (line.isEmpty())
        return;

    ChatInputHistory.last() = line;
    ChatInputHistory << QString();
    // The empty draft counts too, so at most 199 sent lines are remembered.
    if (ChatInputHistory.size() > kRememberedLines)
        ChatInputHistory.removeFirst();
    m_shown = ChatInputHistory.size() - 1;
    clear();
    emit LineEntered(line);
}

void ChatInput::Recall(int step)
{
    const qsizetype newest = ChatInputHistory.size() - 1;
    // Saves the draft before leaving it, so that Down can bring it back. Changes to an older line
    // are not kept.
    if (m_shown == newest)
        ChatInputHistory.last() = text();
    m_shown = std::clamp<qsizetype>(m_shown + step, 0, newest);
    setText(ChatInputHistory[m_shown]);
}

} // namespace game
