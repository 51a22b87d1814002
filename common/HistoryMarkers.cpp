#include "common/HistoryMarkers.h"

#include <algorithm>
#include <array>

namespace {

constexpr QChar kContinueMark{0x00A7};
constexpr QChar kLargeMark{u'%'};
constexpr QColor kBrightColor{255, 255, 255};
constexpr int kUnmarkedLevel = 1;

struct Marker {
    QChar Mark;
    int Level;
    QColor Color; // invalid: the colour of unmarked text
};

constexpr std::array kMarkers = {
    Marker{u'`', 0, {255, 255, 0}},
    Marker{u',', 0, {}},
    Marker{u'@', 0, {}},
    Marker{u'!', 0, {255, 128, 128}},
    Marker{kLargeMark, 1, {0, 0, 255}},
    Marker{u'*', 2, {255, 255, 0}},
    Marker{u'#', 2, {128, 255, 128}},
    Marker{u'.', 3, {0, 255, 255}},
};

const Marker* FindMarker(const QString& text)
{
    const auto found =
        std::find_if(kMarkers.begin(), kMarkers.end(), [&](const Marker& m) { return text.startsWith(m.Mark); });
    return found == kMarkers.end() ? nullptr : &*found;
}

HistorySegment ReadSegment(const QString& text, const QColor& plainColor, const QColor& lastColor)
{
    if (text.startsWith(kContinueMark))
        return {text, lastColor};

    const Marker* marker = FindMarker(text);
    if (!marker)
        return {text, plainColor};
    return {text.mid(1), marker->Color.isValid() ? marker->Color : plainColor, marker->Mark == kLargeMark};
}

} // namespace

HistoryLine SplitHistoryLine(const QString& text, bool bright, const QColor& lastColor)
{
    HistoryLine line;
    for (const QString& segment : text.split('\t')) {
        if (segment.startsWith(kLanguageMessageMark)) {
            line.LanguageMessage = segment.mid(1);
            break;
        }
        const QColor before = line.Segments.isEmpty() ? lastColor : line.Segments.last().Color;
        line.Segments.append(ReadSegment(segment, bright ? kBrightColor : kQuietHistoryColor, before));
    }
    return line;
}

int HistoryLevel(const QString& text)
{
    const Marker* marker = FindMarker(text);
    return marker ? marker->Level : kUnmarkedLevel;
}

QString PlainText(const QList<HistorySegment>& segments)
{
    QString text;
    for (const HistorySegment& segment : segments)
        text += segment.Text;
    return text;
}
