#include "chat/foundation/Modthemes.h"

#include "chat/foundation/RegKeys.h"
#include "chat/foundation/Utilities.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

#include <algorithm>

namespace chat {
namespace {

constexpr auto kEndLine = "-END-";
constexpr auto kCustomTextKey = "chkCustomtxt";
constexpr auto kCategoryColorKey = "ChatTextColor";
constexpr auto kCategoryFontKey = "ChatTextFont";
constexpr auto kLegacySection = "Orlisk/Chat/Settings/";

struct FontSlot {
    const char* Key;
    QFont Modthemes::*Font;
    const char* BuiltIn;
    const char* LegacySetting;
};

constexpr FontSlot kFonts[] = {
    {"txtButtonFont", &Modthemes::ButtonFont, "Times New Roman|10|false|false|false|false", "ButtonFont"},
    {"txtGridFont", &Modthemes::GridFont, "Arial|8|false|false|false|false", "GridFont"},
    {"txtTextFont", &Modthemes::TextFont, "Tahoma|9|false|false|false|false", nullptr},
};

constexpr std::pair<ThemeRole, QColor> kBuiltInColors[] = {
    {ThemeRole::Col, {32, 104, 147}},   {ThemeRole::Back, {192, 192, 192}},   {ThemeRole::Frame, {32, 104, 147}},
    {ThemeRole::Button, {192, 192, 0}}, {ThemeRole::ButtonText, {0, 0, 0}},   {ThemeRole::BG, {23, 104, 147}},
    {ThemeRole::Text, {0, 0, 0}},       {ThemeRole::TextBG, {220, 220, 220}}, {ThemeRole::LabelBG, {192, 192, 192}},
    {ThemeRole::LabelText, {0, 0, 0}},  {ThemeRole::Picture, {32, 104, 147}},
};

constexpr std::array<int, kTextTypes> kBuiltInCategoryColors = {1,  1,  2,  3,  4,  5, 6, 7, 8, 9,
                                                                10, 11, 12, 13, 14, 1, 2, 3, 4, 5};

// Theme files have always had their lines in this order.
constexpr std::array<int, kTextTypes> kCategoryOrder = {19, 18, 17, 16, 15, 14, 13, 12, 11, 10,
                                                        9,  8,  7,  6,  5,  4,  3,  2,  0,  1};
constexpr std::array kBlueFirst = {ColorChannel::Blue, ColorChannel::Green, ColorChannel::Red};

bool SameName(const QString& name, const char* key)
{
    return name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

QString ThemeLine(const QString& name, const QString& tag, const QString& value)
{
    return u'-' + name + u'-' + tag + u':' + value;
}

} // namespace

Modthemes::Modthemes()
{
    ResetColors();
    ResetFonts(nullptr);
}

void Modthemes::LoadTheme(const QString& path, SettingsStore& store)
{
    UseThemes = RegKeys::ChatKey(store).Boolean("UseThemes", false);
    const Expected<QStringList> lines = ::ReadLines(path);
    ThemeFileLoaded = static_cast<bool>(lines);
    if (!lines) {
        CustomTextColors = true;
        ResetColors();
        return;
    }
    ResetFonts(&store);
    ReadLines(*lines);
}

void Modthemes::ReadLines(const QStringList& lines)
{
    // A file says "off" by leaving the line out.
    CustomTextColors = false;
    ResetColors();
    for (const QString& line : lines) {
        if (SameName(line, kEndLine))
            break;
        ReadLine(line);
    }
}

QStringList Modthemes::ToLines() const
{
    QStringList lines;
    for (const FontSlot& slot : kFonts)
        lines << ThemeLine(slot.Key, {}, FontDescription(this->*slot.Font));
    for (const int index : kCategoryOrder) {
        const auto type = static_cast<TextType>(index);
        lines << ThemeLine(kCategoryColorKey, QString::number(index), QString::number(ChatTextColor(type)))
              << ThemeLine(kCategoryFontKey, QString::number(index), FontDescription(ChatTextFont(type)));
    }

    const auto addRole = [&](ThemeRole role, const std::array<ColorChannel, 3>& channels) {
        for (const ColorChannel channel : channels) {
            const int value = ChannelValue(ThemeColors[role], channel);
            lines << ThemeLine(ComponentName(role, channel), {}, QString::number(value));
        }
    };
    addRole(ThemeRole::LabelText, kBlueFirst);
    addRole(ThemeRole::TextBG, kColorChannels);
    addRole(ThemeRole::LabelBG, kColorChannels);
    addRole(ThemeRole::ButtonText, kColorChannels);
    addRole(ThemeRole::Text, kBlueFirst);
    addRole(ThemeRole::BG, kBlueFirst);
    if (CustomTextColors)
        lines << ThemeLine(kCustomTextKey, {}, "1");
    addRole(ThemeRole::Button, kColorChannels);
    addRole(ThemeRole::Back, kColorChannels);
    return lines << kEndLine;
}

QColor Modthemes::Color(ThemeRole role) const
{
    if (!CustomTextColors && role == ThemeRole::Text)
        return Qt::white;
    if (!CustomTextColors && (role == ThemeRole::ButtonText || role == ThemeRole::LabelText))
        return Qt::black;
    return ThemeColors[role];
}

void Modthemes::SetChatTextColor(TextType type, int number)
{
    if (number >= 0 && number < std::ssize(ColorTable))
        CategoryOf(type).Color = number;
}

void Modthemes::SetChatTextFont(TextType type, const QFont& font)
{
    std::optional<QFont>& own = CategoryOf(type).Font;
    (own ? *own : TextFont) = font;
}

void Modthemes::ResetColors()
{
    for (const auto& [role, color] : kBuiltInColors)
        ThemeColors[role] = color;
    std::ranges::transform(kBuiltInCategoryColors, m_categories.begin(), [](int color) { return Category{color}; });
}

void Modthemes::ResetFonts(const SettingsStore* legacySettings)
{
    for (const FontSlot& slot : kFonts) {
        QString legacy;
        if (legacySettings && slot.LegacySetting)
            legacy = legacySettings->Text(kLegacySection + QString(slot.LegacySetting)).replace(u',', u'|');
        this->*slot.Font = ParseFontDescription(legacy).value_or(*ParseFontDescription(slot.BuiltIn));
    }
}

void Modthemes::ReadLine(const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    if (!line.startsWith(u'-') || colon < 0)
        return;
    const QStringList key = line.first(colon).split(u'-');
    if (key.size() < 3)
        return;
    const QString& name = key[1];
    // Up to a second colon, if there is one.
    const qsizetype end = line.indexOf(u':', colon + 1);
    const QString value = line.sliced(colon + 1, (end < 0 ? line.size() : end) - colon - 1);

    const auto* slot = std::ranges::find_if(kFonts, [&](const FontSlot& font) { return SameName(name, font.Key); });
    if (slot != std::end(kFonts))
        this->*slot->Font = ParseFontDescription(value).value_or(this->*slot->Font);
    else if (SameName(name, kCustomTextKey))
        CustomTextColors = ParseBoolean(value).value_or(false);
    else if (SameName(name, kCategoryColorKey) || SameName(name, kCategoryFontKey))
        ReadCategory(name, key[2], value);
    else if (const std::optional<int> component = ParseInteger(value))
        ThemeColors.SetComponent(name, *component);
}

void Modthemes::ReadCategory(const QString& name, const QString& tag, const QString& value)
{
    const int index = ParseInteger(tag).value_or(-1);
    if (index < 0 || index >= kTextTypes)
        return;
    const auto type = static_cast<TextType>(index);
    if (SameName(name, kCategoryColorKey))
        SetChatTextColor(type, ParseInteger(value).value_or(-1));
    else if (const std::optional<QFont> font = ParseFontDescription(value))
        CategoryOf(type).Font = font;
}

} // namespace chat
