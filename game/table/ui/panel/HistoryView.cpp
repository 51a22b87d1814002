#include "game/table/ui/panel/HistoryView.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

#include <chrono>

namespace game {

namespace {

constexpr std::chrono::milliseconds kBatchTime(25);

void InsertLine(QTextCursor& cursor, const QList<HistorySegment>& segments)
{
    qsizetype room = HistoryView::kMaxLineLength;
    for (const HistorySegment& segment : segments) {
        QTextCharFormat format;
        format.setForeground(segment.Color);
        if (segment.Large)
            format.setFontPointSize(HistorySegment::kLargePointSize);
        const QString text = segment.Text.left(room);
        cursor.insertText(text, format);
        room -= text.size();
    }
}

} // namespace

HistoryView::HistoryView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    // Bounded by AppendWaitingLines: the document's own bound lays out every line that it drops.
    setUndoRedoEnabled(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    m_batch.setSingleShot(true);
    m_batch.setInterval(kBatchTime);
    connect(&m_batch, &QTimer::timeout, this, &HistoryView::AppendWaitingLines);
}

void HistoryView::AddLine(const QList<HistorySegment>& segments)
{
    if (m_waiting.size() == kMaxLines)
        m_waiting.removeFirst();
    m_waiting << segments;
    if (!m_batch.isActive())
        m_batch.start();
}

void HistoryView::keyPressEvent(QKeyEvent* event)
{
    // Read-only, the box has no cursor to move, and takes only the plain Home and End for the view.
    if (event == QKeySequence::MoveToEndOfDocument)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    else if (event == QKeySequence::MoveToStartOfDocument)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    else
        QPlainTextEdit::keyPressEvent(event);
}

void HistoryView::resizeEvent(QResizeEvent* event)
{
    const bool following = ShowsNewestLine();
    QPlainTextEdit::resizeEvent(event);
    if (following)
        ShowNewestLine();
}

void HistoryView::AppendWaitingLines()
{
    // Whoever has scrolled back is reading, and keeps the same lines in view until they are cut themselves.
    const bool following = ShowsNewestLine();
    const QTextBlock top = firstVisibleBlock();
    const int topNumber = top.blockNumber();
    // The view counts wrapped lines, and keeps its number when the lines above it go.
    const int linesIntoTop = verticalScrollBar()->value() - top.firstLineNumber();
    int cut = 0;

    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QList<HistorySegment>& line : std::exchange(m_waiting, {})) {
        if (!cursor.atStart())
            cursor.insertBlock();
        InsertLine(cursor, line);
    }
    if (const int excess = document()->blockCount() - kMaxLines; excess > 0) {
        cut = excess;
        QTextCursor oldest(document());
        oldest.setPosition(document()->findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
        oldest.removeSelectedText();
    }
    cursor.endEditBlock();

    if (following)
        ShowNewestLine();
    else if (cut > topNumber)
        verticalScrollBar()->setValue(0);
    else if (cut > 0)
        verticalScrollBar()->setValue(document()->findBlockByNumber(topNumber - cut).firstLineNumber() + linesIntoTop);
}

bool HistoryView::ShowsNewestLine() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum() - 1;
}

void HistoryView::ShowNewestLine()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace game
