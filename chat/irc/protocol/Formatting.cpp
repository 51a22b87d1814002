#include "chat/irc/protocol/Formatting.h"

#include <QUrl>

namespace chat {

namespace {

struct Code {
    QChar Control;
    QStringView Marker;
};

constexpr Code kCodes[] = {
    {u'\x02', u"\t|B·"}, {u'\x1F', u"\t|U·"}, {u'\x03', u"\t|C·"}, {u'\x16', u"\t|R·"}, {u'\x0F', u"\t|N·"},
};
constexpr QStringView kMarkerStart = u"\t|";
constexpr int kHighestColor = 15;
constexpr QStringView kLinkStarts[] = {u"http:", u"https:", u"www."};

bool IsDigitAt(QStringView text, qsizetype index)
{
    return index < text.size() && text[index] >= u'0' && text[index] <= u'9';
}

/// Removes a number of one or two digits from the front of `text`.
std::optional<int> TakeColorNumber(QStringView& text)
{
    if (!IsDigitAt(text, 0))
        return {};
    const qsizetype length = IsDigitAt(text, 1) ? 2 : 1;
    const int number = text.first(length).toInt();
    text = text.sliced(length);
    return number;
}

void ResetColor(Segment& style)
{
    style.Color.reset();
    style.ColorWasReset = true;
}

void ApplyColorCode(QStringView& text, Segment& style)
{
    std::optional<int> foreground = TakeColorNumber(text);
    if (text.startsWith(u',') && IsDigitAt(text, 1)) {
        // The background is read but never drawn.
        text = text.sliced(1);
        TakeColorNumber(text);
        foreground = foreground.value_or(kUnnamedColor);
    }
    if (foreground && *foreground <= kHighestColor)
        style.Color = foreground;
    else
        ResetColor(style);
}

/// Applies the code with which `text` begins, if any, and removes it.
void ApplyCode(QStringView& text, Segment& style)
{
    if (text.size() < 2 || text[1] != u'·' || !QStringView(u"BUCRN").contains(text[0]))
        return;
    const QChar letter = text[0];
    text = text.sliced(2);
    if (letter == u'B') {
        style.Bold = !style.Bold;
    } else if (letter == u'U') {
        style.Underline = !style.Underline;
    } else if (letter == u'C') {
        ApplyColorCode(text, style);
    } else if (letter == u'N') {
        style.Bold = style.Underline = false;
        ResetColor(style);
    }
}

} // namespace

QString ToMarkedForm(QString line)
{
    for (const Code& code : kCodes) {
        if (line.contains(code.Control))
            line.replace(code.Control, code.Marker.toString());
    }
    return line;
}

QString FromMarkedForm(QString marked)
{
    for (const Code& code : kCodes)
        marked.replace(code.Marker.toString(), code.Control);
    return marked;
}

QList<Segment> SplitSegments(const QString& line)
{
    if (line.isEmpty())
        return {};
    const QString marked = ToMarkedForm(line);
    QList<Segment> segments;
    Segment style;
    for (QStringView text : QStringView(marked).tokenize(kMarkerStart)) {
        if (!segments.isEmpty())
            ApplyCode(text, style);
        style.Text = text.toString();
        segments.append(style);
    }
    return segments;
}

std::optional<LinkSpan> FindLink(QStringView text)
{
    for (qsizetype start = 0; start < text.size(); ++start) {
        // Every line passes through here, so most characters must cost one glance.
        const char16_t lower = text[start].unicode() | u' ';
        for (const QStringView opening : kLinkStarts) {
            if (lower != opening[0] || !text.sliced(start).startsWith(opening, Qt::CaseInsensitive))
                continue;
            const qsizetype blank = text.indexOf(u' ', start);
            return LinkSpan{start, (blank < 0 ? text.size() : blank + 1) - start};
        }
    }
    return {};
}

QString LinkAddress(const QString& link)
{
    const QString text = link.trimmed();
    const QUrl url(text.startsWith(u"www.", Qt::CaseInsensitive) ? "http://" + text : text);
    const bool isWeb = url.scheme() == u"http" || url.scheme() == u"https";
    return isWeb && url.isValid() && !url.host().isEmpty() ? url.toString(QUrl::FullyEncoded) : QString();
}

} // namespace chat
