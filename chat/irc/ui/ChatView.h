#pragma once

#include "chat/foundation/TextType.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <deque>

namespace chat {

struct Segment;
struct modGlobals;

/// A read-only box of chat lines, styled by their category and their formatting codes. Lines are collected and
/// written together, so that of a flood only what will be kept is laid out.
class ChatView : public QPlainTextEdit {
    Q_OBJECT

public:
    enum class Content { Chat, Topic, ChannelList };

    ChatView(const modGlobals& globals, Content content);

    /// A topic box shows only the last text.
    void AddText(const QString& text, TextType type = TextType::Normal);
    /// Writes the collected lines now instead of in a moment.
    void Flush();
    void ShowNewest();

signals:
    /// Anywhere but on a link, which opens instead.
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// Text in one style, waiting to be written.
    struct Run {
        QString Text;
        TextType Type = TextType::Normal;
        QColor Color;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        bool Strikethrough = false;
        bool Monospace = false;
        bool Link = false;
    };

    void KeepSizeLimit();
    /// Writes the document anew once it holds many more formats than its text uses.
    void GiveBackFormats();
    QString LineOpening() const;
    Run RunOf(const Segment& segment, TextType type) const;
    void CollectWithLinks(Run run);
    void Collect(Run run);
    QTextCharFormat FormatOf(const Run& run) const;
    QString LinkAt(const QPoint& point) const;

    const modGlobals& m_globals;
    Content m_content;
    std::deque<Run> m_pending;
    /// How many characters the document will hold after the next flush, and how many it then loses at its start.
    qsizetype m_length = 0;
    qsizetype m_cutDue = 0;
    qsizetype m_formatsUsed = 0;
    QTimer m_flushTimer;
};

} // namespace chat
