// A long message cut into lines that a server relays whole.
// About 12,600 inputs a second with the sanitizers, over ten minutes with thirteen fuzzers running at once from grown
// corpora, and 13,000 with four running at once from the seeds, of at most 600 bytes each.

#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/MessageSplitter.h"
#include "chat/irc/protocol/WireText.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace chat;

namespace {

/// Alike on screen: the mark of a colour reset since the line began shows only in a topic, which no message is.
bool SameLook(Style one, Style other)
{
    one.ColorWasReset = other.ColorWasReset;
    return one == other;
}

/// Walks the whole line as drawn, so that each piece, drawn alone, can be laid over its own span of it.
class DrawnLine {
public:
    explicit DrawnLine(QStringView line)
        : m_segments(SplitSegments(line))
    {
    }

    /// Takes the next characters as `segment` shows them; false when they differ in text or in any style.
    bool Take(const Segment& segment)
    {
        for (QStringView text = segment.Text; !text.isEmpty();) {
            if (AtEnd())
                return false;
            const Segment& drawn = m_segments[m_segment];
            const qsizetype length = std::min(text.size(), drawn.Text.size() - m_offset);
            if (!SameLook(segment, drawn) || text.first(length) != QStringView(drawn.Text).sliced(m_offset, length))
                return false;
            text = text.sliced(length);
            m_offset += length;
        }
        return true;
    }

    /// Every character has been taken.
    bool AtEnd()
    {
        while (m_segment < m_segments.size() && m_offset == m_segments[m_segment].Text.size()) {
            ++m_segment;
            m_offset = 0;
        }
        return m_segment == m_segments.size();
    }

private:
    QList<Segment> m_segments;
    qsizetype m_segment = 0;
    qsizetype m_offset = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    if (size == 0)
        return 0;
    // Room for the longest opening, a code and a character, up to that of a real line.
    const qsizetype room = 40 + static_cast<unsigned char>(data[0]) * 2;
    const QString text = QString::fromUtf8(data + 1, static_cast<qsizetype>(size) - 1);

    const QList<TextPiece> pieces = SplitText(text, room);
    // A line sent as it is shows as it is: only one that is cut must be read again.
    std::optional<DrawnLine> whole;
    if (pieces.size() > 1 || !pieces.front().Opening.isEmpty())
        whole.emplace(text);
    qsizetype start = 0;
    for (const TextPiece& piece : pieces) {
        const QString line = piece.Whole();
        // Measured as it goes out, every line fits: a character too long for one is cut between its code points.
        if (EncodeLine(line).size() > room)
            std::abort();
        // The pieces joined give the text back; only an empty text gives an empty piece.
        if (piece.Text.isEmpty() != text.isEmpty() || !QStringView(text).sliced(start).startsWith(piece.Text))
            std::abort();
        // A piece may end inside a character of many code points, but not inside a pair of surrogates.
        if (start > 0 && text[start - 1].isHighSurrogate() && piece.Text.front().isLowSurrogate())
            std::abort();
        // Read alone, as a receiver reads it, the piece shows what the whole line shows there.
        if (whole) {
            for (const Segment& segment : SplitSegments(line)) {
                if (!whole->Take(segment))
                    std::abort();
            }
        }
        start += piece.Text.size();
    }
    // Nothing is left out, of the text or of what it shows.
    if (start != text.size() || (whole && !whole->AtEnd()))
        std::abort();
    return 0;
}
