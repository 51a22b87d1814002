#include "chat/irc/ui/ChatView.h"

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"
#include "chat/irc/protocol/Formatting.h"
#include "platform/Shell.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTime>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>

namespace chat {

namespace {

/// A box that holds more than `Most` characters loses its first `Cut`.
struct SizeLimit {
    qsizetype Most;
    qsizetype Cut;
};

constexpr SizeLimit kChatLimit = {150'000, 50'000};
constexpr SizeLimit kChannelListLimit = {1'000'000, 500'000};
constexpr std::chrono::milliseconds kFlushDelay{40};
/// A document keeps every format it was ever given. It is written anew once it holds twice the formats that its text
/// used at its last writing, and this many more, so a rewrite comes seldom and the formats stay bounded by the text.
constexpr qsizetype kSpareFormats = 500;
/// Where the user count and the topic of a listed channel begin.
const QList<qreal> kChannelListTabStops = {160, 200};

/// Marks link text. The address is read from the text itself: a format for each address would never be freed.
constexpr int kLinkProperty = QTextFormat::UserProperty;

QColor ColorOf(int number)
{
    return number >= 0 && number < std::ssize(ColorTable) ? ColorTable[static_cast<size_t>(number)] : Qt::black;
}

} // namespace

ChatView::ChatView(const modGlobals& globals, Content content)
    : m_globals(globals)
    , m_content(content)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    if (content != Content::Chat)
        setLineWrapMode(NoWrap);
    if (content == Content::ChannelList) {
        QTextOption option = document()->defaultTextOption();
        option.setTabArray(kChannelListTabStops);
        document()->setDefaultTextOption(option);
    }
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &ChatView::Flush);
}

void ChatView::AddText(const QString& text, TextType type)
{
    KeepSizeLimit();
    if (!m_flushTimer.isActive())
        m_flushTimer.start(kFlushDelay);

    QList<Segment> segments = SplitSegments(text);
    if (segments.isEmpty())
        return;
    segments.first().Text.prepend(LineOpening());
    for (const Segment& segment : std::as_const(segments))
        CollectWithLinks(RunOf(segment, type));
}

void ChatView::Flush()
{
    m_flushTimer.stop();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(std::exchange(m_cutDue, 0)), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // Apart from the cut, or every line between it and the new ones would count as changed.
    cursor.endEditBlock();

    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (const Run& run : std::exchange(m_pending, {}))
        cursor.insertText(run.Text, FormatOf(run));
    cursor.endEditBlock();
    m_length = document()->characterCount() - 1;
    GiveBackFormats();
    ShowNewest();
}

void ChatView::GiveBackFormats()
{
    QTextDocument& document = *this->document();
    if (document.allFormats().size() <= 2 * m_formatsUsed + kSpareFormats)
        return;

    QList<std::pair<QString, QTextCharFormat>> pieces;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A line's break has the format of the text that follows it.
        const QString opening = block == document.begin() ? QString() : QStringLiteral("\n");
        if (block.begin().atEnd())
            pieces.emplaceBack(opening, block.charFormat());
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            pieces.emplaceBack(piece == block.begin() ? opening + fragment.text() : fragment.text(),
                               fragment.charFormat());
        }
    }
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [text, format] : std::as_const(pieces))
        cursor.insertText(text, format);
    cursor.endEditBlock();
    m_formatsUsed = document.allFormats().size();
}

void ChatView::ShowNewest()
{
    // Of a long topic the beginning matters most.
    moveCursor(m_content == Content::Topic ? QTextCursor::Start : QTextCursor::End);
    horizontalScrollBar()->setValue(0);
}

void ChatView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (const QString address = LinkAddress(LinkAt(event->position().toPoint())); !address.isEmpty()) {
        std::ignore = OpenWithShell(address);
        return;
    }
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

void ChatView::KeepSizeLimit()
{
    const SizeLimit chatLimit = m_content == Content::ChannelList ? kChannelListLimit : kChatLimit;
    const SizeLimit limit = m_content == Content::Topic ? SizeLimit{0, m_length} : chatLimit;
    if (m_length <= limit.Most)
        return;
    m_length -= limit.Cut;

    const qsizetype written = std::min(limit.Cut, document()->characterCount() - 1 - m_cutDue);
    m_cutDue += written;
    for (qsizetype left = limit.Cut - written; left > 0;) {
        QString& text = m_pending.front().Text;
        const qsizetype taken = std::min(left, text.size());
        left -= taken;
        if (taken == text.size())
            m_pending.pop_front();
        else
            text.remove(0, taken);
    }
}

QString ChatView::LineOpening() const
{
    QString opening = m_length > 0 ? QStringLiteral("\n") : QString();
    if (m_content == Content::Chat && m_globals.Settings.TimeStampChat)
        opening += u'(' + QTime::currentTime().toString(Qt::ISODate) + ") ";
    return opening;
}

ChatView::Run ChatView::RunOf(const Segment& segment, TextType type) const
{
    // A topic has its own font throughout, but its own colour only after a code that resets the colour.
    const TextType category = m_content == Content::Topic ? TextType::Topic : type;
    const int plainColor = m_globals.Theme.ChatTextColor(segment.ColorWasReset ? category : type);
    const QColor color = segment.Rgb ? QColor(QRgb(*segment.Rgb)) : ColorOf(segment.Color.value_or(plainColor));
    return {.Text = segment.Text,
            .Type = category,
            .Color = color,
            .Bold = segment.Bold,
            .Italic = segment.Italic,
            .Underline = segment.Underline,
            .Strikethrough = segment.Strikethrough,
            .Monospace = segment.Monospace};
}

void ChatView::CollectWithLinks(Run run)
{
    while (const auto span = m_content == Content::ChannelList ? std::nullopt : FindLink(run.Text)) {
        Run before = run;
        before.Text.truncate(span->Start);
        Collect(std::move(before));

        Run link = run;
        link.Text = run.Text.sliced(span->Start, span->Length);
        link.Link = true;
        Collect(std::move(link));
        run.Text.remove(0, span->Start + span->Length);
    }
    Collect(std::move(run));
}

void ChatView::Collect(Run run)
{
    if (run.Text.isEmpty())
        return;
    m_length += run.Text.size();
    m_pending.push_back(std::move(run));
}

QTextCharFormat ChatView::FormatOf(const Run& run) const
{
    const QFont font = m_globals.Theme.ChatTextFont(run.Type);
    QTextCharFormat format;
    format.setFontFamilies(
        {run.Monospace ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : font.family()});
    format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.bold() || run.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.Italic);
    format.setFontUnderline(font.underline() || run.Underline || run.Link);
    format.setFontStrikeOut(run.Strikethrough);
    format.setForeground(run.Color);
    if (run.Link)
        format.setProperty(kLinkProperty, true);
    return format;
}

QString ChatView::LinkAt(const QPoint& point) const
{
    const QTextCursor caret = cursorForPosition(point);
    for (auto piece = caret.block().begin(); !piece.atEnd(); ++piece) {
        const QTextFragment fragment = piece.fragment();
        const int offset = caret.position() - fragment.position();
        if (offset <= 0 || offset >= fragment.length() || !fragment.charFormat().hasProperty(kLinkProperty))
            continue;
        // Links that follow each other share a fragment; each ends with its blank.
        const QString links = fragment.text();
        return links.sliced(links.lastIndexOf(u' ', offset - 1) + 1).section(u' ', 0, 0);
    }
    return {};
}

} // namespace chat
