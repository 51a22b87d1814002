#pragma once

#include "chat/foundation/TextType.h"
#include "common/ThemeColors.h"

#include <QStringList>

class SettingsStore;

namespace chat {

/// The colours and fonts of the chat program. A new one is the built-in theme.
class Modthemes {
public:
    Modthemes();

    bool UseThemes = false;
    bool ThemeFileLoaded = false;
    bool CustomTextColors = true;
    ::ThemeColors ThemeColors;
    QFont ButtonFont;
    QFont GridFont;
    QFont TextFont;

    /// What the file lacks is built in. Without a file everything is, except that the three fonts stay.
    void LoadTheme(const QString& path, SettingsStore& store);
    /// Takes over what the lines of a theme file say. The colours that they lack are built in; fonts are kept.
    void ReadLines(const QStringList& lines);
    /// The lines of a theme file.
    QStringList ToLines() const;

    /// The role's colour as it is painted: without custom text colours, text is white or black.
    QColor Color(ThemeRole role) const;

    /// An index of `ColorTable`.
    int ChatTextColor(TextType type) const { return CategoryOf(type).Color; }
    void SetChatTextColor(TextType type, int number);

    /// A category without a font of its own shares `TextFont`, also when it is changed.
    QFont ChatTextFont(TextType type) const { return CategoryOf(type).Font.value_or(TextFont); }
    void SetChatTextFont(TextType type, const QFont& font);

private:
    struct Category {
        int Color = 0;
        std::optional<QFont> Font;
    };

    Category& CategoryOf(TextType type) { return m_categories[static_cast<size_t>(type)]; }
    const Category& CategoryOf(TextType type) const { return m_categories[static_cast<size_t>(type)]; }
    void ResetColors();
    void ResetFonts(const SettingsStore* legacySettings);
    void ReadLine(QStringView line);
    void ReadCategory(QStringView name, QStringView tag, QStringView value);

    std::array<Category, kTextTypes> m_categories;
};

} // namespace chat
