#pragma once

#include <QColor>
#include <QFont>

#include <array>
#include <optional>

// What the theme files of both programs have in common.

enum class ThemeRole { Col, Back, Frame, Button, ButtonText, BG, Text, TextBG, LabelBG, LabelText, Picture };
constexpr int kThemeRoles = 11;

enum class ColorChannel { Red, Green, Blue };
inline constexpr std::array<ColorChannel, 3> kColorChannels = {ColorChannel::Red, ColorChannel::Green,
                                                               ColorChannel::Blue};

QString RoleName(ThemeRole role);
QString ChannelName(ColorChannel channel);
/// "HScrollRedBack": the name of a component's scroll bar, and of its line in a theme file.
QString ComponentName(ThemeRole role, ColorChannel channel);
/// Whether a text is a component's name, in any letter case.
bool IsComponentName(QStringView name);

int ChannelValue(const QColor& color, ColorChannel channel);
/// The value is kept within 0 to 255.
QColor WithChannelValue(QColor color, ColorChannel channel, int value);

/// One colour for each role; black until set.
class ThemeColors {
public:
    ThemeColors() { m_colors.fill(Qt::black); }

    QColor& operator[](ThemeRole role) { return m_colors[static_cast<size_t>(role)]; }
    const QColor& operator[](ThemeRole role) const { return m_colors[static_cast<size_t>(role)]; }

    /// Sets the component of that name, in any letter case. False when there is none.
    bool SetComponent(QStringView name, int value);

    bool operator==(const ThemeColors&) const = default;

private:
    std::array<QColor, kThemeRoles> m_colors;
};

/// Name, size, bold, italic, strikethrough and underline, joined by '|'.
QString FontDescription(const QFont& font);
/// Nothing when a field is missing or unreadable. The size is rounded to whole points.
std::optional<QFont> ParseFontDescription(QStringView description);
inline std::optional<QFont> ParseFontDescription(const QString& description)
{
    return ParseFontDescription(QStringView(description));
}
