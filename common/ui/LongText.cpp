/*
 * Fits a label to a given width and to a share of the screen's height. ScrollIfTooTall first has
 * the words that are too wide broken with marks, then measures the wrapped text, and moves the
 * label into a scroll area only if it is still too tall. The marks become part of the label's
 * text, so clipboard handlers take them out of what is copied.
 */
#include "common/ui/LongText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

/// Leaves a third of the screen to the title bar, the buttons and whatever else the window shows.
int RoomForText(const QLabel& label)
{
    return label.screen()->availableGeometry().height() * 2 / 3;
}

/// Whether the font itself holds every letter; the metrics answer for the fallback fonts as well.
bool FontHolds(const QRawFont& font, const QString& word)
{
    const QList<uint> letters = word.toUcs4();
    return std::all_of(letters.begin(), letters.end(), [&font](uint letter) { return font.supportsCharacter(letter); });
}

// Splits between graphemes, so a letter keeps its combining accents. The loop puts a mark after
// the last one too, which the chop removes: "abc" gets three marks and keeps two. The finder
// answers -1 past the end, which stops the loop.
QString BreakAnywhere(const QString& word, QChar mark)
{
    QString broken;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype from = 0, to = graphemes.toNextBoundary(); to > 0; from = to, to = graphemes.toNextBoundary())
        broken += word.mid(from, to - from) + mark;
    broken.chop(1);
    return broken;
}

/// What is copied from the label is its text as it was given.
void DropBreaksFromCopies(QLabel& label)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const auto clean = [&label, &clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard.text(mode);
        if (!label.hasSelectedText())
            return;
        // Setting the text raises the same signal again. That second pass finds no marks left, so
        // the comparison ends it.
        if (const QString clean = WithoutBreaks(copied); clean != copied)
            clipboard.setText(clean, mode);
    };
    // The label is the context of both connections, so they end with it and the reference stays
    // valid.
    QObject::connect(&clipboard, &QClipboard::dataChanged, &label, [clean] { clean(QClipboard::Clipboard); });
    QObject::connect(&clipboard, &QClipboard::selectionChanged, &label, [clean] { clean(QClipboard::Selection); });
}

void SetBreakableText(QLabel& label, int width)
{
    const QString text = BreakableWords(label.text(), label.font(), width);
    if (text == label.text())
        return;
    label.setText(text);
    DropBreaksFromCopies(label);
}

} // namespace

QString BreakableWords(const QString& text, const QFont& font, int width)
{
    static const QRegularExpression kWord(QStringLiteral("\\S+"));
    const QFontMetrics metrics(font);
    const QRawFont letters = QRawFont::fromFont(font);
    QString broken;
    // The end of the last broken word. What lies between broken words is copied unchanged: in "to
    // abcdefgh" with only the second word too wide, "to " is copied first and `done` becomes 11.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& word : kWord.globalMatch(text)) {
        if (metrics.horizontalAdvance(word.captured()) <= width)
            continue;
        const QChar mark = FontHolds(letters, word.captured()) ? kWordBreak : kForeignWordBreak;
        broken += text.mid(done, word.capturedStart() - done) + BreakAnywhere(word.captured(), mark);
        done = word.capturedEnd();
    }
    return broken + text.mid(done);
}

QString WithoutBreaks(QString text)
{
    return text.remove(kWordBreak).remove(kForeignWordBreak);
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
    // The label must still be in the layout to be replaced, so this precedes setWidget, which
    // gives it a new parent. The returned layout item belongs to the caller; deleting it leaves
    // the label alive.
    delete layout->replaceWidget(&label, scroll);
    scroll->setWidget(&label);
    // The scroll bar's width is added so that the text keeps the width for which its words were
    // broken.
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), room);
}
