// A line cut at its formatting codes for drawing, and its links found.
// About 16,500 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, and 13,200 with four running at once from the seeds, of at most 512 bytes each.

#include "chat/irc/protocol/Formatting.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

using namespace chat;

namespace {

constexpr QChar kResetCode = u'\x0F';

/// Which characters would be drawn as boxes, asked of the toolkit once rather than for every character of every input.
const std::bitset<0x10000> kHidden = [] {
    std::bitset<0x10000> hidden;
    for (char32_t code = 0; code < 0x10000; ++code) {
        const QChar character(static_cast<char16_t>(code));
        hidden[code] = character.category() == QChar::Other_Control && character != u'\t' && character != u'\n';
    }
    return hidden;
}();

constexpr auto kIsHidden = [](QChar character) { return kHidden[character.unicode()]; };

/// The segments that show text are alike, but for the mark of a colour just reset, which the spelled line adds.
bool SameShown(const QList<Segment>& one, const QList<Segment>& other)
{
    const auto shows = [](const Segment& segment) { return !segment.Text.isEmpty(); };
    for (auto first = one.begin(), second = other.begin();; ++first, ++second) {
        first = std::find_if(first, one.end(), shows);
        second = std::find_if(second, other.end(), shows);
        if (first == one.end() || second == other.end())
            return first == one.end() && second == other.end();
        Segment alike = *first;
        alike.ColorWasReset = second->ColorWasReset;
        if (alike != *second)
            return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString line = QString::fromUtf8(data, static_cast<qsizetype>(size));
    const QList<Segment> segments = SplitSegments(line);
    QString spelled;
    // A reset, the longest opening and the text for each segment.
    spelled.reserve(line.size() + 24 * segments.size());
    for (const Segment& segment : segments) {
        // No control character reaches the screen, to be drawn as a box.
        if (std::any_of(segment.Text.begin(), segment.Text.end(), kIsHidden))
            std::abort();
        if (!segment.Text.isEmpty()) {
            spelled += kResetCode;
            spelled += segment.Opening(segment.Text);
            spelled += segment.Text;
        }

        QStringView rest = segment.Text;
        while (const std::optional<LinkSpan> link = FindLink(rest)) {
            if (link->Length <= 0 || link->Start + link->Length > rest.size())
                std::abort();
            const QString address = LinkAddress(rest.sliced(link->Start, link->Length).toString());
            if (!address.isEmpty() && !address.startsWith(u"http://") && !address.startsWith(u"https://"))
                std::abort();
            rest = rest.sliced(link->Start + link->Length);
        }
    }
    // Each segment's style, spelled as codes after a reset and before its text, gives the segments back.
    if (!SameShown(SplitSegments(spelled), segments))
        std::abort();
    return 0;
}
