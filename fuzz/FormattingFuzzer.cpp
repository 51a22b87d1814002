// A line cut at its formatting codes for drawing, and its links found.
// About 4,000 inputs a second with the sanitizers, over ten minutes.

#include "chat/irc/protocol/Formatting.h"

#include <algorithm>
#include <cstdlib>

using namespace chat;

namespace {

constexpr QChar kResetCode = u'\x0F';

bool IsHidden(QChar character)
{
    return character.category() == QChar::Other_Control && character != u'\t' && character != u'\n';
}

/// The segments that show text, without the mark of a colour just reset, which the spelled line adds.
QList<Segment> Shown(const QList<Segment>& segments)
{
    QList<Segment> shown;
    for (Segment segment : segments) {
        segment.ColorWasReset = false;
        if (!segment.Text.isEmpty())
            shown.append(segment);
    }
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString line = QString::fromUtf8(data, static_cast<qsizetype>(size));
    const QList<Segment> segments = SplitSegments(line);
    QString spelled;
    for (const Segment& segment : segments) {
        // No control character reaches the screen, to be drawn as a box.
        if (std::ranges::any_of(segment.Text, IsHidden))
            std::abort();
        if (!segment.Text.isEmpty())
            spelled += kResetCode + segment.Opening(segment.Text) + segment.Text;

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
    if (Shown(SplitSegments(spelled)) != Shown(segments))
        std::abort();
    return 0;
}
