#include "common/ThemeColors.h"

#include "platform/Numbers.h"
#include "platform/TextFields.h"

#include <QStringList>

#include <algorithm>
#include <array>

QString RoleName(ThemeRole role)
{
    static constexpr std::array<const char*, kThemeRoles> kNames = {
        "Col", "Back", "Frame", "Button", "ButtonText", "BG", "Text", "TextBG", "LabelBG", "LabelText", "Picture"};
    return kNames[static_cast<size_t>(role)];
}

QString ChannelName(ColorChannel channel)
{
    static constexpr std::array kNames = {"Red", "Green", "Blue"};
    return kNames[static_cast<size_t>(channel)];
}

namespace {

struct Component {
    ThemeRole Role;
    ColorChannel Channel;
    QString Name;
};

using ComponentTable = std::array<Component, kThemeRoles * kColorChannels.size()>;

// Every line of a theme file is looked up here and every saved colour is named, so the names are made once.
const ComponentTable& Components()
{
    static const ComponentTable kComponents = [] {
        ComponentTable components;
        size_t next = 0;
        for (int index = 0; index < kThemeRoles; ++index) {
            const auto role = static_cast<ThemeRole>(index);
            for (const ColorChannel channel : kColorChannels)
                components[next++] = {role, channel, "HScroll" + ChannelName(channel) + RoleName(role)};
        }
        return components;
    }();
    return kComponents;
}

const Component* FindComponent(QStringView name)
{
    // A name of another length differs in any letter case; most lines of a file name no component.
    const auto& components = Components();
    const auto found = std::ranges::find_if(components, [&](const Component& component) {
        return name.size() == component.Name.size() && name.compare(component.Name, Qt::CaseInsensitive) == 0;
    });
    return found == components.end() ? nullptr : &*found;
}

} // namespace

QString ComponentName(ThemeRole role, ColorChannel channel)
{
    return Components()[static_cast<size_t>(role) * kColorChannels.size() + static_cast<size_t>(channel)].Name;
}

bool IsComponentName(QStringView name)
{
    return FindComponent(name) != nullptr;
}

int ChannelValue(const QColor& color, ColorChannel channel)
{
    return std::array{color.red(), color.green(), color.blue()}[static_cast<size_t>(channel)];
}

QColor WithChannelValue(QColor color, ColorChannel channel, int value)
{
    std::array values = {color.red(), color.green(), color.blue()};
    values[static_cast<size_t>(channel)] = std::clamp(value, 0, 255);
    return {values[0], values[1], values[2]};
}

bool ThemeColors::SetComponent(QStringView name, int value)
{
    const Component* component = FindComponent(name);
    if (component)
        (*this)[component->Role] = WithChannelValue((*this)[component->Role], component->Channel, value);
    return component != nullptr;
}

QString FontDescription(const QFont& font)
{
    QString description = font.family();
    description.reserve(description.size() + 32);
    description += u'|';
    description += QString::number(font.pointSizeF());
    for (const bool flag : {font.bold(), font.italic(), font.strikeOut(), font.underline()}) {
        description += u'|';
        description += BooleanText(flag);
    }
    return description;
}

std::optional<QFont> ParseFontDescription(QStringView description)
{
    enum Field { Name, Size, Bold, Italic, Strikethrough, Underline, FieldCount };

    // Any fields after these are left alone.
    const LeadingFields<FieldCount> fields(description, u'|');
    if (fields.Count() < FieldCount)
        return std::nullopt;
    // Files written on other systems may have a decimal comma.
    const std::optional<int> size = fields[Size].contains(u',')
                                        ? ParseInt16(fields[Size].toString().replace(u',', u'.'))
                                        : ParseInt16(fields[Size]);
    if (!size || *size < 1)
        return std::nullopt;

    // The name is set whole and once: the constructor takes a comma for the start of a fallback, whose name the saved
    // file would then lose.
    QFont font(QString(), *size);
    font.setFamilies({fields[Name].toString()});
    const auto flag = [&](Field field) { return ParseBoolean(fields[field]).value_or(false); };
    font.setBold(flag(Bold));
    font.setItalic(flag(Italic));
    font.setStrikeOut(flag(Strikethrough));
    font.setUnderline(flag(Underline));
    return font;
}
