#include "game/foundation/theme/ThemeValues.h"

#include "platform/Numbers.h"

namespace game {
namespace {

constexpr auto kImagesMarker = "<IMAGES>";
constexpr auto kBackgroundKey = "txtBackground";
constexpr auto kButtonStyleKey = "cmdButtonStyle";
constexpr auto kCustomTextKey = "chkCustomtxt";

constexpr std::pair<const char*, QFont ThemeValues::*> kFontKeys[] = {
    {"txtTextFont", &ThemeValues::TextFont},
    {"txtGridFont", &ThemeValues::GridFont},
    {"txtButtonFont", &ThemeValues::ButtonFont},
};

// The character before a line's ":" is never looked at: a "-" in colour lines, the name's last letter in the others.
bool Names(const QString& key, QLatin1String name)
{
    return key.compare(name.chopped(1), Qt::CaseInsensitive) == 0;
}

bool ReadValue(ThemeValues& theme, const QString& key, const QString& value, const QString& imagesFolder)
{
    if (const std::optional<int> component = ParseInt16(value))
        theme.Colors.SetComponent(key, *component);
    else if (ThemeColors().SetComponent(key, 0))
        return false;

    for (const auto& [name, font] : kFontKeys) {
        if (Names(key, QLatin1String(name)))
            theme.*font = ParseFontDescription(value).value_or(theme.*font);
    }
    if (Names(key, QLatin1String(kBackgroundKey))) {
        theme.Background = QString(value).replace(kImagesMarker, imagesFolder, Qt::CaseInsensitive);
    } else if (Names(key, QLatin1String(kButtonStyleKey))) {
        if (const int style = LeadingInteger(value); style >= 0 && style < kButtonStyles)
            theme.ButtonStyle = style;
    } else if (Names(key, QLatin1String(kCustomTextKey))) {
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

    void Write(const QString& key, const QString& value) { Lines.append('-' + key + ':' + value); }

    void Write(ThemeRole role, std::initializer_list<ColorChannel> channels)
    {
        for (const ColorChannel channel : channels)
            Write(ComponentName(role, channel) + '-', QString::number(ChannelValue(Colors[role], channel)));
    }

    void RedFirst(ThemeRole role) { Write(role, {ColorChannel::Red, ColorChannel::Green, ColorChannel::Blue}); }
    void BlueFirst(ThemeRole role) { Write(role, {ColorChannel::Blue, ColorChannel::Green, ColorChannel::Red}); }
};

} // namespace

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
    if (!CustomText && role == ThemeRole::Text)
        return Qt::white;
    if (!CustomText && (role == ThemeRole::ButtonText || role == ThemeRole::LabelText))
        return Qt::black;
    return Colors[role];
}

bool ThemeValues::ReadLines(const QStringList& lines, const QString& imagesFolder)
{
    for (const QString& line : lines) {
        if (!line.startsWith('-'))
            continue;

        const qsizetype colon = line.indexOf(':');
        const qsizetype keyLength = (colon < 0 ? line.size() : colon) - 2;
        if (keyLength < 0)
            return false;

        const QString key = line.mid(1, keyLength);
        if (colon < 0 && key.compare("END", Qt::CaseInsensitive) == 0)
            break;
        if (colon >= 0 && !ReadValue(*this, key, line.mid(colon + 1), imagesFolder))
            return false;
    }
    return true;
}

QStringList ThemeValues::ToLines(const QString& imagesFolder) const
{
    using enum ThemeRole;
    LineWriter file{Colors};
    for (const auto& [name, font] : kFontKeys)
        file.Write(name, FontDescription(this->*font));
    file.Write(kBackgroundKey, QString(Background).replace(imagesFolder, kImagesMarker));

    file.BlueFirst(LabelText);
    for (const ThemeRole role : {TextBG, LabelBG, ButtonText})
        file.RedFirst(role);
    file.Write(kButtonStyleKey, QString::number(ButtonStyle));
    file.RedFirst(Picture);
    file.BlueFirst(Text);
    file.BlueFirst(BG);
    if (CustomText)
        file.Write(kCustomTextKey, "1");
    file.RedFirst(Button);
    file.RedFirst(Back);
    file.BlueFirst(Col);
    file.BlueFirst(Frame);
    return file.Lines << "-END-";
}

} // namespace game
