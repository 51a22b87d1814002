#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>

namespace chat {

/// Spaces out the lines for the server, which drops a client that floods it.
class SendQueue : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLinePause{25};
    static constexpr std::chrono::milliseconds kBatchPause{250};

    SendQueue();

    void Append(const QString& line, std::chrono::milliseconds pauseAfter = kLinePause);
    /// For a line that must not wait behind a long queue.
    void Prepend(const QString& line);
    void Clear();

signals:
    void LineDue(const QString& line);

private:
    struct Entry {
        QString Line;
        std::chrono::milliseconds PauseAfter;
    };

    void Wake();
    void SendNext();

    std::deque<Entry> m_waiting;
    QTimer m_pause;
};

} // namespace chat
