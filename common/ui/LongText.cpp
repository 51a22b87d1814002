#include "common/ui/LongText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>

namespace {

/// Leaves a third of the screen to the title bar, the buttons and whatever else the window shows.
int RoomForText(const QLabel& label)
{
    return label.screen()->availableGeometry().height() * 2 / 3;
}

QString BreakAnywhere(const QString& word)
{
    QString broken;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype from = 0, to = graphemes.toNextBoundary(); to > 0; from = to, to = graphemes.toNextBoundary())
        broken += word.mid(from, to - from) + kWordBreak;
    broken.chop(1);
    return broken;
}

/// What is copied from the label is its text as it was given.
void DropBreaksFromCopies(QLabel& label)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const auto clean = [&label, &clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard.text(mode);
        if (label.hasSelectedText() && copied.contains(kWordBreak))
            clipboard.setText(QString(copied).remove(kWordBreak), mode);
    };
    QObject::connect(&clipboard, &QClipboard::dataChanged, &label, [clean] { clean(QClipboard::Clipboard); });
    QObject::connect(&clipboard, &QClipboard::selectionChanged, &label, [clean] { clean(QClipboard::Selection); });
}

void SetBreakableText(QLabel& label, int width)
{
    const QString text = BreakableWords(label.text(), label.fontMetrics(), width);
    if (text == label.text())
        return;
    label.setText(text);
    DropBreaksFromCopies(label);
}

} // namespace

QString BreakableWords(const QString& text, const QFontMetrics& metrics, int width)
{
    static const QRegularExpression kWord(QStringLiteral("\\S+"));
    QString broken;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& word : kWord.globalMatch(text)) {
        if (metrics.horizontalAdvance(word.captured()) <= width)
            continue;
        broken += text.mid(done, word.capturedStart() - done) + BreakAnywhere(word.captured());
        done = word.capturedEnd();
    }
    return broken + text.mid(done);
}

void ScrollIfTooTall(QLabel& label, int width)
{
    label.setWordWrap(true);
    if (label.textFormat() == Qt::PlainText)
        SetBreakableText(label, width);
    QLayout* layout = label.parentWidget() ? label.parentWidget()->layout() : nullptr;
    const int room = RoomForText(label);
    if (!layout || label.heightForWidth(width) <= room)
        return;

    auto* scroll = new QScrollArea;
    scroll->setObjectName(label.objectName() + "Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    delete layout->replaceWidget(&label, scroll);
    scroll->setWidget(&label);
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), room);
}
