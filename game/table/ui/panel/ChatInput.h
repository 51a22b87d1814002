#pragma once

#include <QLineEdit>
#include <QStringList>

namespace game {

/// The line in which the user chats. The arrow keys bring back what was typed before.
class ChatInput : public QLineEdit {
    Q_OBJECT

public:
    explicit ChatInput(QWidget* parent = nullptr);

signals:
    /// Never empty.
    void LineEntered(const QString& line);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Enter();
    void Recall(int step);

    /// Oldest first; the last element is the line being written.
    QStringList ChatInputHistory{QString()};
    qsizetype m_shown = 0;
};

} // namespace game
