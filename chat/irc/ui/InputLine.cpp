/*
 * Takes the user's typing, both its own and that of the controls it filters, and hands each
 * finished line on through Submitted. Submitted lines enter m_history, and StepHistory puts them
 * back into the line when one of its two keys is typed.
 */
#include "chat/irc/ui/InputLine.h"

#include <QKeyEvent>

namespace chat {

InputLine::InputLine()
{
    setAccessibleName("Message");
    setFont(QFont("Arial"));
    connect(this, &QLineEdit::returnPressed, this, &InputLine::Submit);
}

void InputLine::TakeTypingFrom(QWidget& control)
{
    control.installEventFilter(this);
}

void InputLine::keyPressEvent(QKeyEvent* event)
{
    if (!StepHistory(event->text(), u'{', u'}'))
        QLineEdit::keyPressEvent(event);
}

bool InputLine::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Keys that type nothing, such as those that copy and scroll, stay with their control.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QString typed = key.text();
    // Only Control alone is turned away: characters typed with Control and Alt together, as AltGr
    // may report them, still count as typing.
    if (typed.isEmpty() || !typed.front().isPrint() || key.modifiers() == Qt::ControlModifier)
        return false;

    // A history step leaves the focus where it is, so the same key can step again.
    if (!m_outsideHistoryKeys || !StepHistory(typed, u'(', u'&')) {
        setFocus();
        setText(text() + typed);
    }
    // The control must not handle the key as well.
    return true;
}

void InputLine::Submit()
{
    const QString line = text();
    if (line.isEmpty())
        return;
    m_history.Add(line);
    // Cleared before the signal, so textChanged has already reported an empty line when the
    // receivers get the text.
    clear();
    emit Submitted(line);
}

bool InputLine::StepHistory(const QString& typed, QChar previous, QChar next)
{
    if (typed != previous && typed != next)
        return false;
    setText(typed == previous ? m_history.Previous() : m_history.Next());
    return true;
}

} // namespace chat
