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

    // Only the reader moves the view, so only his actions decide whether he follows. The box lays wrapped lines out
    // when it first shows them, which raises the end under whoever stood at it.
    QScrollBar& bar = *verticalScrollBar();
    connect(&bar, &QScrollBar::actionTriggered, this,
            [this, &bar] { m_following = bar.sliderPosition() >= bar.maximum(); });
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
    // Read-only, the box has no cursor to move, so Home and End, with Ctrl or without, move the view.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier;
    if (plain && event->key() == Qt::Key_End) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        ShowNewestLine();
    } else if (plain && event->key() == Qt::Key_Home)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    else
        QPlainTextEdit::keyPressEvent(event);
}

void HistoryView::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (m_following)
        ShowNewestLine();
}

void HistoryView::AppendWaitingLines()
{
    // Whoever has scrolled back is reading, and keeps the same lines in view until they are cut themselves.
    const QTextBlock top = firstVisibleBlock();
    const int topNumber = top.blockNumber();
    // The view counts wrapped lines, and keeps its number when the lines above it go.
    const int linesIntoTop = verticalScrollBar()->value() - top.firstLineNumber();
    int cut = 0;

    // Two edits, not one: the box lays out again every line between the first change and the last.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QList<HistorySegment>& line : std::exchange(m_waiting, {})) {
        if (!cursor.atStart())
            cursor.insertBlock();
        InsertLine(cursor, line);
    }
    cursor.endEditBlock();
    if (const int excess = document()->blockCount() - kMaxLines; excess > 0) {
        cut = excess;
        QTextCursor oldest(document());
        oldest.setPosition(document()->findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
        oldest.removeSelectedText();
    }

    if (m_following)
        ShowNewestLine();
    else if (cut > topNumber)
        verticalScrollBar()->setValue(0);
    else if (cut > 0)
        verticalScrollBar()->setValue(document()->findBlockByNumber(topNumber - cut).firstLineNumber() + linesIntoTop);
}

void HistoryView::ShowNewestLine()
{
    // The box measures its end, in lines, when its text or size changes; drawing lays lines out anew for the font and
    // width of the moment without measuring again. Switching centring on and off measures.
    setCenterOnScroll(true);
    setCenterOnScroll(false);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace game
