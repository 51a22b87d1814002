// A long message cut into lines that a server relays whole.
// About 10,200 inputs a second with the sanitizers, over ten minutes.

#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/MessageSplitter.h"

#include <QTextBoundaryFinder>

#include <cstdlib>

using namespace chat;

namespace {

/// The style as a line would leave it, without what only the drawing of one line needs.
Style Comparable(Style style)
{
    style.ColorWasReset = false;
    return style;
}

Style StyleAfter(QStringView text, Style style = {})
{
    style.ApplyAll(text);
    return Comparable(style);
}

bool IsOneGrapheme(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    return graphemes.toNextBoundary() == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    if (size == 0)
        return 0;
    // Room for the longest opening, a code and a character, up to that of a real line.
    const qsizetype room = 40 + static_cast<unsigned char>(data[0]) * 2;
    const QString text = QString::fromUtf8(data + 1, static_cast<qsizetype>(size) - 1);

    QString joined;
    joined.reserve(text.size());
    Style inForce;
    for (const TextPiece& piece : SplitText(text, room)) {
        if (Utf8Size(piece.Opening) + Utf8Size(piece.Text) > room && !IsOneGrapheme(piece.Text))
            std::abort();
        if (piece.Text.isEmpty() != text.isEmpty())
            std::abort();
        // Each piece opens with the style in force where it begins, and does not cut a character in two.
        if (StyleAfter(piece.Opening) != inForce || (!text.isEmpty() && piece.Text.front().isLowSurrogate()))
            std::abort();
        inForce = StyleAfter(piece.Text, inForce);
        joined += piece.Text;
    }
    // The pieces joined give the text back.
    if (joined != text)
        std::abort();
    return 0;
}
