#pragma once

#include <QHash>
#include <QKeyCombination>
#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace game {

/// Sees each key press in a window before the control that has the focus, and runs what is bound to it.
class TableKeys : public QObject {
    Q_OBJECT

public:
    explicit TableKeys(QWidget& window);

    /// The modifiers must match exactly. Qt::KeypadModifier tells the keypad's + and - from the others.
    void Bind(QKeyCombination key, std::function<void()> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Form_KeyDown(const QKeyEvent& event);

    QWidget& m_window;
    QHash<QKeyCombination, std::function<void()>> m_commands;
};

} // namespace game
