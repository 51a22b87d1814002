/*
 * Turns the lines of a theme file into values and back. ReadLines cuts a line into key and value
 * and hands them to ReadValue, which overwrites just what the line names; ToLines writes the same
 * format through LineWriter. Both directions share the key names below. Color stands apart: it
 * answers with what the screen shows, which depends on CustomText as well as on the stored
 * colours.
 */
#include "game/foundation/theme/ThemeValues.h"

#include "platform/Numbers.h"

#include <QStringBuilder>

namespace game {
namespace {

constexpr QLatin1String kImagesMarker("<IMAGES>");
constexpr QStringView kBackgroundKey = u"txtBackground";
constexpr QStringView kButtonStyleKey = u"cmdButtonStyle";
constexpr QStringView kCustomTextKey = u"chkCustomtxt";

constexpr std::pair<QStringView, QFont ThemeValues::*> kFontKeys[] = {
    {u"txtTextFont", &ThemeValues::TextFont},
    {u"txtGridFont", &ThemeValues::GridFont},
    {u"txtButtonFont", &ThemeValues::ButtonFont},
};

// The character before a line's ":" is never looked at: a "-" in colour lines, the name's last letter in the others.
bool Names(QStringView key, QStringView name)
{
    // ReadLines has already cut the last character off the key, so "txtGridFon" has to match
    // txtGridFont.
    return key.compare(name.chopped(1), Qt::CaseInsensitive) == 0;
}

bool ReadValue(ThemeValues& theme, QStringView key, QStringView value, const QString& imagesFolder)
{
    // A number is offered to the colours whatever the key is, and the checks below still run,
    // since a button style is a number too.
    if (const std::optional<int> component = ParseInt16(value))
        theme.Colors.SetComponent(key, *component);
    else if (IsComponentName(key))
        return false;

    for (const auto& [name, font] : kFontKeys) {
        if (Names(key, name))
            theme.*font = ParseFontDescription(value).value_or(theme.*font);
    }
    if (Names(key, kBackgroundKey)) {
        theme.Background = value.toString().replace(kImagesMarker, imagesFolder, Qt::CaseInsensitive);
    } else if (Names(key, kButtonStyleKey)) {
        // Only 0 to 6 are taken. Another number leaves the style as it was and does not count as
        // damage.
        if (const int style = LeadingInteger(value); style >= 0 && style < kButtonStyles)
            theme.ButtonStyle = style;
    } else if (Names(key, kCustomTextKey)) {
        // Here an unreadable value does end the reading, although CustomText keeps what it had.
        const std::optional<bool> custom = ParseBoolean(value);
        theme.CustomText = custom.value_or(theme.CustomText);
        return custom.has_value();
    }
    return true;
}

// Writes the lines of a theme file.
struct LineWriter {
    const ThemeColors& Colors;
    QStringList Lines = {};

    void Write(QStringView key, QStringView value) { Lines.append(u'-' % key % u':' % value); }

    void Write(ThemeRole role, std::initializer_list<ColorChannel> channels)
    {
        for (const ColorChannel channel : channels) {
            const Digits value(ChannelValue(Colors[role], channel));
            Lines.append(u'-' % ComponentName(role, channel) % u"-:" % QStringView(value));
        }
    }

    void RedFirst(ThemeRole role) { Write(role, {ColorChannel::Red, ColorChannel::Green, ColorChannel::Blue}); }
    void BlueFirst(ThemeRole role) { Write(role, {ColorChannel::Blue, ColorChannel::Green, ColorChannel::Red}); }
};

} // namespace

const ThemeFonts& ThemeFonts::BuiltIn()
{
    // Never destroyed: fonts belong to the application, which is gone before statics are.
    static const auto* const kFonts = new ThemeFonts;
    return *kFonts;
}

ThemeColors ThemeValues::BuiltInColors()
{
    using enum ThemeRole;
    ThemeColors colors;
    colors[Col] = colors[Frame] = colors[Picture] = {32, 104, 147};
    colors[Back] = colors[LabelBG] = {192, 192, 192};
    colors[Button] = {192, 192, 0};
    colors[BG] = {23, 104, 147};
    colors[Text] = Qt::white;
    return colors;
}

QColor ThemeValues::Color(ThemeRole role) const
{
    // The stored colours of the three text roles stay untouched while CustomText is off; they are
    // only passed over.
    if (!CustomText && role == ThemeRole::Text)
        return Qt::white;
    if (!CustomText && (role == ThemeRole::ButtonText || role == ThemeRole::LabelText))
        return Qt::black;
    return Colors[role];
}

bool ThemeValues::ReadLines(const QStringList& lines, const QString& imagesFolder)
{
    for (const QStringView line : lines) {
        if (!line.startsWith('-'))
            continue;

        const qsizetype colon = line.indexOf(':');
        // In "-txtGridFont:Arial" the colon is at 12, so the key is the 10 characters from 1 on.
        // "-END-" has no colon, and its 5 characters leave "END".
        const qsizetype keyLength = (colon < 0 ? line.size() : colon) - 2;
        // Too short to hold a key, such as "-" or "-:".
        if (keyLength < 0)
            return false;

        const QStringView key = line.sliced(1, keyLength);
        if (colon < 0 && key.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0)
            break;
        // Only the first colon divides, so a value may hold more of them, as a path with a drive
        // letter does. Lines without one are skipped, and what was read before a damaged line
        // stays in force.
        if (colon >= 0 && !ReadValue(*this, key, line.sliced(colon + 1), imagesFolder))
            return false;
    }
    return true;
}

QStringList ThemeValues::ToLines(const QString& imagesFolder) const
{
    using enum ThemeRole;
    LineWriter file{Colors};
    // Enough for the longest file, which has 40 lines: 33 colour components, three fonts, the
    // background, the style, the text flag and the end.
    file.Lines.reserve(48);
    for (const auto& [name, font] : kFontKeys)
        file.Write(name, FontDescription(this->*font));
    // Works on a copy, because QString::replace changes the string itself.
    file.Write(kBackgroundKey, QString(Background).replace(imagesFolder, kImagesMarker));

    file.BlueFirst(LabelText);
    for (const ThemeRole role : {TextBG, LabelBG, ButtonText})
        file.RedFirst(role);
    file.Write(kButtonStyleKey, Digits(ButtonStyle));
    file.RedFirst(Picture);
    file.BlueFirst(Text);
    file.BlueFirst(BG);
    if (CustomText)
        file.Write(kCustomTextKey, u"1");
    file.RedFirst(Button);
    file.RedFirst(Back);
    file.BlueFirst(Col);
    file.BlueFirst(Frame);
    file.Lines.append(QStringLiteral("-END-"));
    return file.Lines;
}

} // namespace game
