#pragma once

#include "common/HistoryMarkers.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace game {

/// Shows the newest lines of the history. Lines that come in a burst are appended together.
class HistoryView : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int kMaxLines = 2000;
    static constexpr int kMaxLineLength = 4000;

    explicit HistoryView(QWidget* parent = nullptr);

    void AddLine(const QList<HistorySegment>& segments);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AppendWaitingLines();
    void ShowNewestLine();

    QList<QList<HistorySegment>> m_waiting;
    QTimer m_batch;
    bool m_following = true;
};

} // namespace game
