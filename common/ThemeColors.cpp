#include "common/ThemeColors.h"

#include "platform/Numbers.h"

#include <QStringList>

#include <algorithm>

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

QString ComponentName(ThemeRole role, ColorChannel channel)
{
    return "HScroll" + ChannelName(channel) + RoleName(role);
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

bool ThemeColors::SetComponent(const QString& name, int value)
{
    struct Component {
        ThemeRole Role;
        ColorChannel Channel;
        QString Name;
    };
    // Every line of a theme file is looked up here, so the names are made once.
    static const QList<Component> kComponents = [] {
        QList<Component> components;
        for (int index = 0; index < kThemeRoles; ++index) {
            const auto role = static_cast<ThemeRole>(index);
            for (const ColorChannel channel : kColorChannels)
                components.append({role, channel, ComponentName(role, channel)});
        }
        return components;
    }();

    for (const auto& [role, channel, componentName] : kComponents) {
        if (name.compare(componentName, Qt::CaseInsensitive) == 0) {
            (*this)[role] = WithChannelValue((*this)[role], channel, value);
            return true;
        }
    }
    return false;
}

QString FontDescription(const QFont& font)
{
    return QStringList{font.family(),
                       QString::number(font.pointSizeF()),
                       BooleanText(font.bold()),
                       BooleanText(font.italic()),
                       BooleanText(font.strikeOut()),
                       BooleanText(font.underline())}
        .join(u'|');
}

std::optional<QFont> ParseFontDescription(const QString& description)
{
    enum Field { Name, Size, Bold, Italic, Strikethrough, Underline, FieldCount };

    QStringList fields = description.split(u'|');
    if (fields.size() < FieldCount)
        return std::nullopt;
    // Files written on other systems may have a decimal comma.
    const std::optional<int> size = ParseInt16(fields[Size].replace(u',', u'.'));
    if (!size || *size < 1)
        return std::nullopt;

    const auto flag = [&](Field field) { return ParseBoolean(fields[field]).value_or(false); };
    QFont font(fields[Name], *size);
    // The constructor takes a comma for the start of a fallback, whose name the saved file would then lose.
    font.setFamilies({fields[Name]});
    font.setBold(flag(Bold));
    font.setItalic(flag(Italic));
    font.setStrikeOut(flag(Strikethrough));
    font.setUnderline(flag(Underline));
    return font;
}
