#pragma once

#include "common/ThemeColors.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace game {

inline constexpr int kButtonStyles = 7;

/// The fonts of a theme file that names none.
struct ThemeFonts {
    QFont Button{"Times New Roman", 10};
    QFont Grid{"Arial", 8};
    QFont Text{"Tahoma", 9};

    /// Made once: every theme shares them until it changes one.
    static const ThemeFonts& BuiltIn();
};

/// What a theme file holds.
struct ThemeValues {
    ThemeColors Colors;
    /// Whether the three text roles count. Without it, text is white in text boxes and black elsewhere.
    bool CustomText = false;
    QFont ButtonFont = ThemeFonts::BuiltIn().Button;
    QFont GridFont = ThemeFonts::BuiltIn().Grid;
    QFont TextFont = ThemeFonts::BuiltIn().Text;
    /// The table's background picture, and which of the styles its buttons have.
    QString Background;
    int ButtonStyle = 0;

    static ThemeColors BuiltInColors();

    /// The colour that a role has on the screen.
    QColor Color(ThemeRole role) const;

    /// Takes over what the lines of a theme file say and keeps the rest. False when a damaged line ended the reading.
    /// `imagesFolder`, with its closing separator, is left out of the file so that a theme can move to another machine.
    bool ReadLines(const QStringList& lines, const QString& imagesFolder);
    QStringList ToLines(const QString& imagesFolder) const;

    bool operator==(const ThemeValues&) const = default;
};

} // namespace game
