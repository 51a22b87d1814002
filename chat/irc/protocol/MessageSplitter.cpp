#include "chat/irc/protocol/MessageSplitter.h"

#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/IrcMessage.h"

#include <QTextBoundaryFinder>

namespace chat {

namespace {

/// A blank at most this many bytes before the cut ends the piece instead, so that words stay whole.
constexpr qsizetype kNearBlank = 60;

qsizetype NextGrapheme(QStringView text, QTextBoundaryFinder& graphemes, qsizetype position)
{
    graphemes.setPosition(position);
    const qsizetype next = graphemes.toNextBoundary();
    // The toolkit finds a boundary inside the pair of some characters that follow a combining mark.
    return next < text.size() && text[next].isLowSurrogate() ? next + 1 : next;
}

/// Most text is printable ASCII, which needs no closer look.
bool IsPlainAt(QStringView text, qsizetype position)
{
    const auto isAscii = [](QChar character) { return character.unicode() >= 0x20 && character.unicode() < 0x7F; };
    return isAscii(text[position]) && (position + 1 == text.size() || text[position + 1].unicode() < 0x7F);
}

/// What may not be cut at `position`: a CTCP, a formatting code or a character.
qsizetype UnitLength(QStringView text, qsizetype position, QTextBoundaryFinder& graphemes)
{
    if (text[position] == kCtcpDelimiter) {
        const qsizetype end = text.indexOf(kCtcpDelimiter, position + 1);
        return (end < 0 ? text.size() : end + 1) - position;
    }
    Style scratch;
    if (const qsizetype code = scratch.Apply(text.sliced(position)))
        return code;
    return NextGrapheme(text, graphemes, position) - position;
}

} // namespace

qsizetype Utf8Size(QStringView text)
{
    qsizetype size = 0;
    const char16_t* const end = text.utf16() + text.size();
    for (const char16_t* code = text.utf16(); code != end; ++code) {
        if (*code < 0x80) {
            size += 1;
        } else if (*code < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(*code) && code + 1 != end && QChar::isLowSurrogate(code[1])) {
            size += 4;
            ++code;
        } else {
            size += 3;
        }
    }
    return size;
}

qsizetype RoomForText(QStringView source, QStringView head, QStringView tail)
{
    // ":" source " " head text tail CR LF
    return kLongestRelayedLine - 1 - Utf8Size(source) - 1 - Utf8Size(head) - Utf8Size(tail) - 2;
}

QList<TextPiece> SplitText(QStringView text, qsizetype room)
{
    QList<TextPiece> pieces;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    Style style;
    for (qsizetype start = 0; start < text.size() || pieces.isEmpty();) {
        TextPiece piece{style.Opening(text.sliced(start)), {}};
        const qsizetype budget = room - Utf8Size(piece.Opening);
        Style inForce = style;
        Style atBlank = style;
        qsizetype used = 0;
        qsizetype end = start;
        qsizetype afterBlank = -1;
        while (end < text.size()) {
            qsizetype length = IsPlainAt(text, end) ? 1 : UnitLength(text, end, graphemes);
            qsizetype size = Utf8Size(text.sliced(end, length));
            if (used + size > budget) {
                if (end > start)
                    break;
                // A piece holds at least a character or a code; only a CTCP is cut.
                if (text[end] == kCtcpDelimiter) {
                    length = NextGrapheme(text, graphemes, end) - end;
                    size = Utf8Size(text.sliced(end, length));
                }
            }
            used += size;
            // The codes inside a CTCP count as well: a client that does not know it shows its text.
            if (text[end].unicode() < 0x20)
                inForce.ApplyAll(text.sliced(end, length));
            end += length;
            if (text[end - 1] == u' ') {
                afterBlank = end;
                atBlank = inForce;
            }
        }
        if (end < text.size() && afterBlank > start
            && Utf8Size(text.sliced(afterBlank, end - afterBlank)) <= kNearBlank) {
            end = afterBlank;
            inForce = atBlank;
        }
        piece.Text = text.sliced(start, end - start).toString();
        pieces.append(piece);
        style = inForce;
        start = end;
    }
    return pieces;
}

} // namespace chat
