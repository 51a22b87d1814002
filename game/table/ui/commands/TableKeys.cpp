#include "game/table/ui/commands/TableKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace game {

TableKeys::TableKeys(QWidget& window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

void TableKeys::Bind(QKeyCombination key, std::function<void()> command)
{
    m_commands[key] = std::move(command);
}

bool TableKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;

    // A key that the focused control ignores comes by again for each of its parents.
    const QWidget* first = m_window.focusWidget() ? m_window.focusWidget() : &m_window;
    return watched == first && Form_KeyDown(static_cast<const QKeyEvent&>(*event));
}

// True when the focused control is not to get the key.
bool TableKeys::Form_KeyDown(const QKeyEvent& event)
{
    const auto key = Qt::Key(event.key());
    Qt::KeyboardModifiers modifiers = event.modifiers();
    if (key != Qt::Key_Plus && key != Qt::Key_Minus)
        modifiers.setFlag(Qt::KeypadModifier, false);

    const auto command = m_commands.constFind(QKeyCombination(modifiers, key));
    if (command == m_commands.cend())
        return false;

    // Held down, a function key would toggle its flag over and over.
    const bool isFunctionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    if (!isFunctionKey || !event.isAutoRepeat())
        (*command)();

    // F4 would also open a focused box, and Alt with a letter type that letter.
    return isFunctionKey || modifiers.testFlag(Qt::AltModifier);
}

} // namespace game
