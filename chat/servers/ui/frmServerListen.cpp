/*
 * Shows the history of one server in a read-only text box and limits its length. AddText drops old
 * text, splits the new line into coloured segments and hands each to Append, which writes at the
 * end of the document. The line break is held back in m_lineEnded until more text follows, and
 * m_format carries the look from one piece of text to the next.
 */
#include "chat/servers/ui/frmServerListen.h"

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"
#include "common/HistoryMarkers.h"
#include "common/ui/Controls.h"
#include "platform/Units.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

namespace chat {
namespace {

constexpr QSize kSmallestSize(4200 / kTwipsPerPixel, 2000 / kTwipsPerPixel);
constexpr QSize kFirstSize(480, 280);
constexpr int kMargin = 60 / kTwipsPerPixel;
constexpr int kLongestText = 150'000;
// Lower than kLongestText, so that a trim makes room for many lines and need not be repeated at
// each one.
constexpr int kKeptText = 100'000;

} // namespace

frmServerListen::frmServerListen(modGlobals& globals, const QString& address, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_globals(globals)
    , txtIncoming(Named<QPlainTextEdit>("txtIncoming"))
{
    setObjectName("frmServerListen");
    setWindowTitle(address);
    // It opens when the server speaks, which must not interrupt the user's typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(kSmallestSize);
    resize(kFirstSize);

    txtIncoming->setReadOnly(true);
    txtIncoming->setUndoRedoEnabled(false);
    txtIncoming->setAccessibleName(address);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(txtIncoming);
    m_format.setForeground(kQuietHistoryColor);

    ApplyTheme(*this, globals.Theme);
    // The colours of history lines are made for black, whatever the theme.
    QPalette colors = txtIncoming->palette();
    colors.setColor(QPalette::Base, Qt::black);
    txtIncoming->setPalette(colors);
    // Follows resize(), which would otherwise override a restored size.
    RestoreFormPosition(*this, globals);
}

void frmServerListen::AddText(const QString& textmsg, bool playSound)
{
    DropOldText();
    HistoryLine line = SplitHistoryLine(textmsg, playSound, m_format.foreground().color());
    if (m_globals.Settings.TimeStampChat && !line.Segments.isEmpty())
        line.Segments.first().Text.prepend(QTime::currentTime().toString("(HH:mm:ss) "));
    for (const HistorySegment& segment : std::as_const(line.Segments))
        Append(segment);

    if (line.LanguageMessage) {
        // The resolved text goes through AddText again, so its own marks are honoured. If the line
        // also had segments of its own, the text continues on that same line, because m_lineEnded
        // is still false here.
        if (const std::optional<QString> text = ResolveLangMessage(m_globals.LanguageTexts, *line.LanguageMessage))
            AddText(*text, true);
    }
    // A line without segments must not clear a break that is still due, hence the "or" with the
    // old value.
    m_lineEnded = m_lineEnded || !line.Segments.isEmpty();
    txtIncoming->moveCursor(QTextCursor::End);
}

void frmServerListen::closeEvent(QCloseEvent* event)
{
    SaveFormPosition(*this, m_globals);
    QWidget::closeEvent(event);
}

void frmServerListen::Append(const HistorySegment& segment)
{
    QTextCursor end(txtIncoming->document());
    end.movePosition(QTextCursor::End);
    // The first segment of a line takes the pending break and clears it, so the others stay on
    // that line. Adding "A" and then "B" gives two lines and no empty third.
    if (std::exchange(m_lineEnded, false))
        end.insertBlock();
    m_format.setForeground(segment.Color);
    if (segment.Large)
        m_format.setFontPointSize(HistorySegment::kLargePointSize);
    end.insertText(segment.Text, m_format);
}

void frmServerListen::DropOldText()
{
    // The count includes the document's final paragraph mark, which is not text.
    const int length = txtIncoming->document()->characterCount() - 1;
    if (length <= kLongestText)
        return;
    QTextCursor old(txtIncoming->document());
    // A new cursor is anchored at 0, so this selects the oldest text. At a length of 150,001 it
    // removes the first 50,001 characters and keeps 100,000.
    old.setPosition(length - kKeptText, QTextCursor::KeepAnchor);
    old.removeSelectedText();
}

} // namespace chat
