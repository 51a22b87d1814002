#include "chat/irc/protocol/Formatting.h"

#include <QUrl>

#include <algorithm>

namespace chat {

namespace {

constexpr char16_t kBold = 0x02;
constexpr char16_t kColor = 0x03;
constexpr char16_t kHexColor = 0x04;
constexpr char16_t kReset = 0x0F;
constexpr char16_t kMonospace = 0x11;
constexpr char16_t kReverse = 0x16;
constexpr char16_t kItalic = 0x1D;
constexpr char16_t kStrikethrough = 0x1E;
constexpr char16_t kUnderline = 0x1F;

constexpr char16_t kFirstEmbedding = 0x202A;
constexpr char16_t kPopDirection = 0x202C;
constexpr char16_t kLastEmbedding = 0x202E;
constexpr char16_t kFirstIsolate = 0x2066;
constexpr char16_t kPopIsolate = 0x2069;

constexpr int kHighestColor = 15;
/// A number above the highest names no colour: the line's own.
constexpr int kNoColor = 99;
constexpr qsizetype kHexDigits = 6;
constexpr QStringView kLinkStarts[] = {u"http:", u"https:", u"www."};

/// The toggles, in the order in which an opening spells them.
constexpr std::pair<char16_t, bool Style::*> kToggles[] = {
    {kBold, &Style::Bold},           {kItalic, &Style::Italic},
    {kUnderline, &Style::Underline}, {kStrikethrough, &Style::Strikethrough},
    {kMonospace, &Style::Monospace}, {kReverse, &Style::Reverse},
};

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

/// Removes six hexadecimal digits from the front of `text`.
std::optional<quint32> TakeHexColor(QStringView& text)
{
    const auto isHexDigit = [](QChar digit) {
        return (digit >= u'0' && digit <= u'9') || (digit.toLower() >= u'a' && digit.toLower() <= u'f');
    };
    if (text.size() < kHexDigits || !std::ranges::all_of(text.first(kHexDigits), isHexDigit))
        return {};
    const quint32 rgb = text.first(kHexDigits).toUInt(nullptr, 16);
    text = text.sliced(kHexDigits);
    return rgb;
}

void ResetColor(Style& style)
{
    style.Color.reset();
    style.Rgb.reset();
    style.Background.reset();
    style.RgbBackground.reset();
    style.ColorWasReset = true;
}

void ResetForeground(Style& style)
{
    style.Color.reset();
    style.Rgb.reset();
}

void SetBackground(Style& style, std::optional<int> background, std::optional<quint32> rgbBackground)
{
    style.Background = background;
    style.RgbBackground = rgbBackground;
}

/// A code that names only a foreground keeps the background in force, as other clients do.
void ApplyColorCode(QStringView& text, Style& style)
{
    std::optional<int> foreground = TakeColorNumber(text);
    std::optional<int> background;
    if (text.startsWith(u',') && IsDigitAt(text, 1)) {
        text = text.sliced(1);
        background = TakeColorNumber(text);
        foreground = foreground.value_or(kUnnamedColor);
    }
    if (!foreground) {
        ResetColor(style);
        return;
    }
    ResetForeground(style);
    if (background)
        SetBackground(style, background, {});
    style.ColorWasReset = *foreground > kHighestColor;
    if (!style.ColorWasReset)
        style.Color = foreground;
}

void ApplyHexColorCode(QStringView& text, Style& style)
{
    const std::optional<quint32> foreground = TakeHexColor(text);
    if (!foreground) {
        ResetColor(style);
        return;
    }
    if (text.startsWith(u',')) {
        QStringView rest = text.sliced(1);
        if (const std::optional<quint32> background = TakeHexColor(rest)) {
            text = rest;
            SetBackground(style, {}, background);
        }
    }
    ResetForeground(style);
    style.Rgb = foreground;
    style.ColorWasReset = false;
}

/// Appends `number` in `base`, in capitals, with zeros in front up to `width` digits.
void AppendNumber(QString& text, quint32 number, int base, qsizetype width)
{
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    char16_t digits[32];
    char16_t* const end = std::end(digits);
    char16_t* first = end;
    do {
        *--first = kDigits[number % base];
        number /= base;
    } while (number != 0);
    for (; end - first < width; --first)
        first[-1] = u'0';
    text.append(QStringView(first, end));
}

void AppendTwoDigits(QString& text, int number)
{
    if (number >= 0)
        AppendNumber(text, static_cast<quint32>(number), 10, 2);
    else if (number != kUnnamedColor)
        text.append(QString::number(number));
}

void AppendColorCode(QString& text, int color, std::optional<int> background)
{
    text += QChar(kColor);
    AppendTwoDigits(text, color);
    if (background) {
        text += u',';
        AppendTwoDigits(text, *background);
    }
}

void AppendHexColorCode(QString& text, quint32 rgb, std::optional<quint32> background)
{
    text += QChar(kHexColor);
    AppendNumber(text, rgb, 16, kHexDigits);
    if (background) {
        text += u',';
        AppendNumber(text, *background, 16, kHexDigits);
    }
}

/// Writes the codes that set the colours of `style`, and yields whether the last ends with its colour, which a comma
/// that follows would extend.
bool AppendColors(QString& opening, const Style& style)
{
    // One code names a colour and a background of one kind. A background of the other kind goes first, in a code
    // of its own, since a code that names only a colour keeps it.
    if (style.Rgb) {
        if (style.Background)
            AppendColorCode(opening, 0, style.Background);
        AppendHexColorCode(opening, *style.Rgb, style.RgbBackground);
        return !style.RgbBackground;
    }
    if (style.RgbBackground)
        AppendHexColorCode(opening, 0, style.RgbBackground);
    if (style.Color || style.Background) {
        AppendColorCode(opening, style.Color.value_or(kNoColor), style.Background);
        return !style.Background;
    }
    if (style.RgbBackground) {
        AppendColorCode(opening, kNoColor, {});
        return true;
    }
    return false;
}

/// Control characters draw as boxes; Tab and line feed lay the text out.
bool IsHidden(QChar character)
{
    return character.category() == QChar::Other_Control && character != u'\t' && character != u'\n';
}

constexpr auto kMayBeSpecial = [](QChar character) {
    return character.unicode() < 0x20 || (character.unicode() >= 0x7F && character.unicode() <= 0x9F);
};

} // namespace

qsizetype Style::Apply(QStringView text)
{
    if (text.isEmpty())
        return 0;
    QStringView rest = text.sliced(1);
    // Every character of a line is asked about, so one look decides.
    switch (const char16_t control = text[0].unicode()) {
    case kColor:
        ApplyColorCode(rest, *this);
        break;
    case kHexColor:
        ApplyHexColorCode(rest, *this);
        break;
    case kReset:
        *this = {};
        ResetColor(*this);
        break;
    case kBold:
    case kItalic:
    case kUnderline:
    case kStrikethrough:
    case kMonospace:
    case kReverse: {
        bool Style::*const flag =
            std::ranges::find(kToggles, control, &std::pair<char16_t, bool Style::*>::first)->second;
        this->*flag = !(this->*flag);
        break;
    }
    default:
        return 0;
    }
    return text.size() - rest.size();
}

void Style::ApplyAll(QStringView text)
{
    const QChar* const end = text.data() + text.size();
    const auto isControl = [](QChar character) { return character.unicode() < 0x20; };
    for (const QChar* next = text.data(); (next = std::find_if(next, end, isControl)) != end;)
        next += std::max<qsizetype>(Apply({next, end}), 1);
}

QString Style::Opening(QStringView text) const
{
    QString opening;
    const auto isOn = [this](const auto& toggle) { return this->*toggle.second; };
    const bool toggled = std::ranges::any_of(kToggles, isOn);
    if (!Rgb && !Color && !Background && !RgbBackground && !toggled)
        return opening;
    // The longest: a background of one kind, a colour of the other and every toggle.
    opening.reserve(2 * (1 + kHexDigits) + 1 + 3 + std::size(kToggles) + 2);
    const bool colorIsOpen = AppendColors(opening, *this);
    for (const auto& [control, flag] : kToggles) {
        if (this->*flag)
            opening += QChar(control);
    }
    // A comma right after a colour would be read as the start of a background.
    if (colorIsOpen && !toggled && text.startsWith(u','))
        opening += QString(2, QChar(kBold));
    return opening;
}

QList<Segment> SplitSegments(QStringView line)
{
    QList<Segment> segments;
    if (line.isEmpty())
        return segments;
    // Each code opens a segment; reserving for them spares the copies of growing.
    const auto isControl = [](QChar character) { return character.unicode() < 0x20; };
    segments.reserve(1 + std::count_if(line.begin(), line.end(), isControl));
    Style style;
    Segment current;
    const QChar* const end = line.data() + line.size();
    const QChar* start = line.data();
    for (const QChar* next = start; (next = std::find_if(next, end, kMayBeSpecial)) != end;) {
        const qsizetype length = style.Apply({next, end});
        if (length == 0 && !IsHidden(*next)) {
            ++next;
            continue;
        }
        current.Text.append(QStringView(start, next));
        if (length > 0) {
            segments.append(std::move(current));
            current = {style, {}};
        }
        next += std::max<qsizetype>(length, 1);
        start = next;
    }
    current.Text.append(QStringView(start, end));
    segments.append(std::move(current));
    return segments;
}

QString CloseDirections(const QString& text)
{
    const auto isDirection = [](QChar character) {
        return (character >= kFirstEmbedding && character <= kLastEmbedding)
               || (character >= kFirstIsolate && character <= kPopIsolate);
    };
    if (std::none_of(text.begin(), text.end(), isDirection))
        return text;
    // What closes each one still open, the innermost last.
    QString closers;
    for (const QChar character : text) {
        if (character == kPopDirection) {
            if (closers.endsWith(kPopDirection))
                closers.chop(1);
        } else if (character == kPopIsolate) {
            // An isolate's end also ends every embedding opened inside it.
            if (const qsizetype isolate = closers.lastIndexOf(kPopIsolate); isolate >= 0)
                closers.truncate(isolate);
        } else if (character >= kFirstEmbedding && character <= kLastEmbedding) {
            closers += kPopDirection;
        } else if (character >= kFirstIsolate && character < kPopIsolate) {
            closers += kPopIsolate;
        }
    }
    std::reverse(closers.begin(), closers.end());
    return text + closers;
}

std::optional<LinkSpan> FindLink(QStringView text)
{
    // Every line passes through here, so most characters must cost one glance.
    const auto mayOpen = [](QChar character) {
        const char16_t lower = character.unicode() | u' ';
        return lower == u'h' || lower == u'w';
    };
    for (const QChar* start = text.begin(); (start = std::find_if(start, text.end(), mayOpen)) != text.end(); ++start) {
        const QStringView rest(start, text.end());
        for (const QStringView opening : kLinkStarts) {
            if (!rest.startsWith(opening, Qt::CaseInsensitive))
                continue;
            const qsizetype blank = rest.indexOf(u' ');
            return LinkSpan{start - text.begin(), (blank < 0 ? rest.size() : blank + 1)};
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
