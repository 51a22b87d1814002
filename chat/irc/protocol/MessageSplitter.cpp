#include "chat/irc/protocol/MessageSplitter.h"

#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/IrcMessage.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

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

constexpr auto kIsPrintableAscii = [](QChar character) {
    return character.unicode() >= 0x20 && character.unicode() < 0x7F;
};

/// Most text is printable ASCII, which needs no closer look: the length of such a run at `position`. Its last character
/// is left out when what follows might join it.
qsizetype PlainRun(QStringView text, qsizetype position)
{
    const QChar* const runEnd = std::find_if_not(text.begin() + position, text.end(), kIsPrintableAscii);
    const qsizetype run = runEnd - (text.begin() + position);
    return runEnd != text.end() && runEnd->unicode() >= 0x7F ? run - 1 : run;
}

/// What may not be cut at `position`: a CTCP, a formatting code or a character.
qsizetype UnitLength(QStringView text, qsizetype position, QTextBoundaryFinder& graphemes)
{
    if (text[position] == kCtcpDelimiter) {
        const qsizetype end = text.indexOf(kCtcpDelimiter, position + 1);
        return (end < 0 ? text.size() : end + 1) - position;
    }
    if (text[position].unicode() < 0x20) {
        Style scratch;
        if (const qsizetype code = scratch.Apply(text.sliced(position)))
            return code;
    }
    return NextGrapheme(text, graphemes, position) - position;
}

/// Of a unit at `position` that does not fit in `room`, what a piece takes: a CTCP's first character, or as many of a
/// cluster's code points as fit, never half of a pair of surrogates. A piece that holds nothing yet takes at least
/// one code point.
qsizetype CutUnit(QStringView text, qsizetype position, qsizetype length, qsizetype room, bool isEmpty,
                  QTextBoundaryFinder& graphemes)
{
    if (text[position].unicode() < 0x20) {
        // A code is never cut.
        const qsizetype taken =
            text[position] == kCtcpDelimiter ? NextGrapheme(text, graphemes, position) - position : length;
        return isEmpty || Utf8Size(text.sliced(position, taken)) <= room ? taken : 0;
    }
    qsizetype taken = 0;
    for (qsizetype size = 0; taken < length;) {
        const bool isPair = text[position + taken].isHighSurrogate() && taken + 1 < length
                            && text[position + taken + 1].isLowSurrogate();
        const qsizetype point = isPair ? 2 : 1;
        size += Utf8Size(text.sliced(position + taken, point));
        if (size > room && (taken > 0 || !isEmpty))
            break;
        taken += point;
    }
    return taken;
}

/// Where the blanks that come right before `end` begin.
qsizetype BlanksStart(QStringView text, qsizetype start, qsizetype end)
{
    while (end > start && text[end - 1] == u' ')
        --end;
    return end;
}

} // namespace

qsizetype Utf8Size(QStringView text)
{
    if (text.isEmpty())
        return 0;
    // A pair of surrogates is four bytes: three for the first, as for any other, and one for the second.
    const auto size = [](QChar character, QChar previous) -> qsizetype {
        if (character.unicode() < 0x80)
            return 1;
        if (character.unicode() < 0x800)
            return 2;
        return character.isLowSurrogate() && previous.isHighSurrogate() ? 1 : 3;
    };
    return std::transform_reduce(text.begin() + 1, text.end(), text.begin(), size(text.front(), QChar()), std::plus<>(),
                                 size);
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
            if (const qsizetype plain = kIsPrintableAscii(text[end]) ? PlainRun(text, end) : 0) {
                qsizetype take = std::min(plain, budget - used);
                if (take <= 0) {
                    if (end > start)
                        break;
                    // A piece holds at least a character.
                    take = 1;
                }
                if (const qsizetype blank = text.sliced(end, take).lastIndexOf(u' '); blank >= 0) {
                    afterBlank = end + blank + 1;
                    atBlank = inForce;
                }
                used += take;
                end += take;
                continue;
            }
            qsizetype length = UnitLength(text, end, graphemes);
            qsizetype size = Utf8Size(text.sliced(end, length));
            if (used + size > budget) {
                // A piece holds at least a character or a code, and more than blanks; only a CTCP or a cluster is cut.
                if (BlanksStart(text, start, end) > start)
                    break;
                length = CutUnit(text, end, length, budget - used, end == start, graphemes);
                if (length == 0)
                    break;
                size = Utf8Size(text.sliced(end, length));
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
        if (end < text.size()) {
            // Some servers strip the blanks that end a line: the cut goes before them, and they begin the next piece.
            const qsizetype word = afterBlank > start ? BlanksStart(text, start, afterBlank) : start;
            if (word > start && Utf8Size(text.sliced(word, end - word)) <= kNearBlank) {
                end = word;
                inForce = atBlank;
            } else if (const qsizetype blanks = BlanksStart(text, start, end); blanks > start) {
                end = blanks;
            }
        }
        piece.Text = text.sliced(start, end - start).toString();
        pieces.append(std::move(piece));
        style = inForce;
        start = end;
    }
    return pieces;
}

} // namespace chat
