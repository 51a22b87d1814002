#pragma once

#include "chat/irc/commands/InputHistory.h"

#include <QLineEdit>

namespace chat {

/// The line in which the user types. "{" and "}" step through what was typed before.
class InputLine : public QLineEdit {
    Q_OBJECT

public:
    InputLine();

    /// What is typed while `control` has the focus comes here instead.
    void TakeTypingFrom(QWidget& control);
    /// Lets "(" and "&" step through the history while such a control has the focus.
    void EnableOutsideHistoryKeys() { m_outsideHistoryKeys = true; }

signals:
    void Submitted(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Submit();
    bool StepHistory(const QString& typed, QChar previous, QChar next);

    InputHistory m_history;
    bool m_outsideHistoryKeys = false;
};

} // namespace chat
