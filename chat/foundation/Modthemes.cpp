/*
 * Holds a theme's colours and fonts and converts them from and to the lines of a theme file.
 * LoadTheme resets the fonts, and ReadLines resets the colours before it passes the lines one by
 * one to ReadLine, which picks the target by name. The resets must come first, since a line
 * changes only what it names, and a later line for the same item wins. ToLines writes the form
 * that ReadLine understands.
 */
#include "chat/foundation/Modthemes.h"

#include "chat/foundation/RegKeys.h"
#include "chat/foundation/Utilities.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

#include <QStringBuilder>

#include <algorithm>

namespace chat {
namespace {

constexpr QStringView kEndLine = u"-END-";
constexpr QStringView kCustomTextKey = u"chkCustomtxt";
constexpr QStringView kCategoryColorKey = u"ChatTextColor";
constexpr QStringView kCategoryFontKey = u"ChatTextFont";
constexpr auto kLegacySection = "Orlisk/Chat/Settings/";

// Ties the name in a theme file to a font member, its built-in description and its older setting,
// null where there is none. `BuiltIn` must be a description that parses, as BuiltInFont takes the
// result unchecked.
struct FontSlot {
    QStringView Key;
    QFont Modthemes::*Font;
    QStringView BuiltIn;
    const char* LegacySetting;
};

constexpr FontSlot kFonts[] = {
    {u"txtButtonFont", &Modthemes::ButtonFont, u"Times New Roman|10|false|false|false|false", "ButtonFont"},
    {u"txtGridFont", &Modthemes::GridFont, u"Arial|8|false|false|false|false", "GridFont"},
    {u"txtTextFont", &Modthemes::TextFont, u"Tahoma|9|false|false|false|false", nullptr},
};

constexpr std::pair<ThemeRole, QColor> kBuiltInColors[] = {
    {ThemeRole::Col, {32, 104, 147}},   {ThemeRole::Back, {192, 192, 192}},   {ThemeRole::Frame, {32, 104, 147}},
    {ThemeRole::Button, {192, 192, 0}}, {ThemeRole::ButtonText, {0, 0, 0}},   {ThemeRole::BG, {23, 104, 147}},
    {ThemeRole::Text, {0, 0, 0}},       {ThemeRole::TextBG, {220, 220, 220}}, {ThemeRole::LabelBG, {192, 192, 192}},
    {ThemeRole::LabelText, {0, 0, 0}},  {ThemeRole::Picture, {32, 104, 147}},
};

// Position n holds the `ColorTable` index for the text type with the value n: type 14 starts with
// 14, type 15 with 1 again.
constexpr std::array<int, kTextTypes> kBuiltInCategoryColors = {1,  1,  2,  3,  4,  5, 6, 7, 8, 9,
                                                                10, 11, 12, 13, 14, 1, 2, 3, 4, 5};

// Theme files have always had their lines in this order.
constexpr std::array<int, kTextTypes> kCategoryOrder = {19, 18, 17, 16, 15, 14, 13, 12, 11, 10,
                                                        9,  8,  7,  6,  5,  4,  3,  2,  0,  1};
constexpr std::array kBlueFirst = {ColorChannel::Blue, ColorChannel::Green, ColorChannel::Red};

bool SameName(QStringView name, QStringView key)
{
    return name.compare(key, Qt::CaseInsensitive) == 0;
}

// The fonts of a theme that says none, made once. Never destroyed: fonts belong to the application, which is gone
// before statics are.
const QFont& BuiltInFont(const FontSlot& slot)
{
    static const auto* const kBuiltIn = [] {
        auto* fonts = new std::array<QFont, std::size(kFonts)>;
        std::ranges::transform(kFonts, fonts->begin(),
                               [](const FontSlot& font) { return *ParseFontDescription(font.BuiltIn); });
        return fonts;
    }();
    // The position comes from the slot's address, so `slot` must be an element of `kFonts` itself
    // and not a copy.
    return (*kBuiltIn)[static_cast<size_t>(&slot - std::begin(kFonts))];
}

QString ThemeLine(QStringView name, QStringView tag, QStringView value)
{
    // Gives "-ChatTextColor-3:7" with a tag and "-chkCustomtxt-:1" without; the second dash is
    // written either way, as ReadLine needs it to find the end of the name.
    return u'-' % name % u'-' % tag % u':' % value;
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
    // The leading :: is needed, as the member function of the same name hides the one that reads a
    // file.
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
    for (const QStringView line : lines) {
        // Whatever follows the end line is ignored.
        if (SameName(line, kEndLine))
            break;
        ReadLine(line);
    }
}

QStringList Modthemes::ToLines() const
{
    QStringList lines;
    // Room enough: 3 fonts, 40 lines for the 20 categories, 24 for eight roles, the switch and the
    // end line make 69.
    lines.reserve(72);
    for (const FontSlot& slot : kFonts)
        lines << ThemeLine(slot.Key, {}, FontDescription(this->*slot.Font));
    for (const int index : kCategoryOrder) {
        const auto type = static_cast<TextType>(index);
        const Digits tag(index);
        lines << ThemeLine(kCategoryColorKey, tag, Digits(ChatTextColor(type)))
              << ThemeLine(kCategoryFontKey, tag, FontDescription(ChatTextFont(type)));
    }

    // Writes one line for each channel. The order matters only to the look of the file, because
    // reading goes by the component's name.
    const auto addRole = [&](ThemeRole role, const std::array<ColorChannel, 3>& channels) {
        for (const ColorChannel channel : channels)
            lines << ThemeLine(ComponentName(role, channel), {}, Digits(ChannelValue(ThemeColors[role], channel)));
    };
    addRole(ThemeRole::LabelText, kBlueFirst);
    addRole(ThemeRole::TextBG, kColorChannels);
    addRole(ThemeRole::LabelBG, kColorChannels);
    addRole(ThemeRole::ButtonText, kColorChannels);
    addRole(ThemeRole::Text, kBlueFirst);
    addRole(ThemeRole::BG, kBlueFirst);
    if (CustomTextColors)
        lines << ThemeLine(kCustomTextKey, {}, u"1");
    addRole(ThemeRole::Button, kColorChannels);
    addRole(ThemeRole::Back, kColorChannels);
    return lines << kEndLine.toString();
}

// The stored colours are left untouched, so they show again as soon as custom text colours are
// switched on.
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
    // ReadCategory passes -1 for a value that is no number; this check drops it, and the category
    // keeps its colour.
    if (number >= 0 && number < std::ssize(ColorTable))
        CategoryOf(type).Color = number;
}

void Modthemes::SetChatTextFont(TextType type, const QFont& font)
{
    // For a category without its own font this changes `TextFont`, and with it the font of every
    // other category that shares it.
    std::optional<QFont>& own = CategoryOf(type).Font;
    (own ? *own : TextFont) = font;
}

void Modthemes::ResetColors()
{
    for (const auto& [role, color] : kBuiltInColors)
        ThemeColors[role] = color;
    // Each category is replaced whole, so a font of its own goes too and it shares `TextFont`
    // again.
    std::ranges::transform(kBuiltInCategoryColors, m_categories.begin(), [](int color) { return Category{color}; });
}

void Modthemes::ResetFonts(const SettingsStore* legacySettings)
{
    for (const FontSlot& slot : kFonts) {
        QString legacy;
        // The older settings separate the parts by commas, the parser expects bars. A text that
        // does not parse gives the built-in font.
        if (legacySettings && slot.LegacySetting)
            legacy = legacySettings->Text(kLegacySection + QString(slot.LegacySetting)).replace(u',', u'|');
        this->*slot.Font = ParseFontDescription(legacy).value_or(BuiltInFont(slot));
    }
}

void Modthemes::ReadLine(QStringView line)
{
    // "-name-tag-...:value:...", of which the parts after the tag and the value are left alone.
    const qsizetype colon = line.indexOf(u':');
    if (!line.startsWith(u'-') || colon < 0)
        return;
    const QStringView key = line.first(colon);
    // "-ChatTextColor-3-x:7:y" gives the name "ChatTextColor", the tag "3" and the value "7". The
    // search starts at 1 to pass over the leading dash. "-abc:1" has no second dash and is
    // skipped; with "-abc-:1" the tag is empty.
    const qsizetype nameEnd = key.indexOf(u'-', 1);
    if (nameEnd < 0)
        return;
    const QStringView name = key.sliced(1, nameEnd - 1);
    const qsizetype tagEnd = key.indexOf(u'-', nameEnd + 1);
    const QStringView tag = key.sliced(nameEnd + 1, (tagEnd < 0 ? key.size() : tagEnd) - nameEnd - 1);
    const qsizetype end = line.indexOf(u':', colon + 1);
    const QStringView value = line.sliced(colon + 1, (end < 0 ? line.size() : end) - colon - 1);

    // Names are tried from the most specific on, and what is left is taken for a colour component,
    // provided that its value is a number. A font that does not parse leaves the present one in
    // place.
    const auto* slot = std::ranges::find_if(kFonts, [&](const FontSlot& font) { return SameName(name, font.Key); });
    if (slot != std::end(kFonts))
        this->*slot->Font = ParseFontDescription(value).value_or(this->*slot->Font);
    else if (SameName(name, kCustomTextKey))
        CustomTextColors = ParseBoolean(value).value_or(false);
    else if (SameName(name, kCategoryColorKey) || SameName(name, kCategoryFontKey))
        ReadCategory(name, tag, value);
    else if (const std::optional<int> component = ParseInteger(value))
        ThemeColors.SetComponent(name, *component);
}

// Unlike SetChatTextFont, a font line gives the category a font of its own even if it had none, so
// `TextFont` is not affected.
void Modthemes::ReadCategory(QStringView name, QStringView tag, QStringView value)
{
    // A tag that is no number becomes -1 and fails the range check, which has to stay ahead of
    // CategoryOf, where the index is not checked.
    const int index = ParseInteger(tag).value_or(-1);
    if (index < 0 || index >= kTextTypes)
        return;
    const auto type = static_cast<TextType>(index);
    if (SameName(name, kCategoryColorKey))
        SetChatTextColor(type, ParseInteger(value).value_or(-1));
    else if (std::optional<QFont> font = ParseFontDescription(value))
        CategoryOf(type).Font = std::move(font);
}

} // namespace chat
