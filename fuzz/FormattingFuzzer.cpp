// A line cut at its formatting codes for drawing, and its links found.
// About 3,900 to 4,800 inputs a second with the sanitizers.

#include "chat/irc/protocol/Formatting.h"

#include <algorithm>
#include <cstdlib>

using namespace chat;

namespace {

bool IsHidden(QChar character)
{
    return character.category() == QChar::Other_Control && character != u'\t' && character != u'\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString line = QString::fromUtf8(data, static_cast<qsizetype>(size));
    for (const Segment& segment : SplitSegments(line)) {
        // No control character reaches the screen, to be drawn as a box.
        if (std::ranges::any_of(segment.Text, IsHidden))
            std::abort();
        // A segment's style, spelled as codes before its text, gives that segment back.
        if (!segment.Text.isEmpty()) {
            const QList<Segment> again = SplitSegments(segment.Opening(segment.Text) + segment.Text);
            Style expected = segment;
            Style found = again.last();
            expected.ColorWasReset = found.ColorWasReset = false;
            if (found != expected || again.last().Text != segment.Text)
                std::abort();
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
    return 0;
}
