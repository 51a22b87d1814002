#pragma once

#include "game/foundation/theme/ThemeValues.h"
#include "platform/Result.h"

#include <QObject>
#include <QString>

class ProgramFolder;
class SettingsStore;

namespace game {

/// The colour theme in force, and the file that it comes from. It starts as the built-in theme.
class Modthemes : public QObject, public ThemeValues {
    Q_OBJECT

public:
    Modthemes(SettingsStore& settings, const ProgramFolder& folder);

    bool UseThemes = false;
    /// Whether the last LoadTheme found a file.
    bool ThemeLoaded = false;
    QString ThemePath;

    ThemeValues& Values() { return *this; }

    /// Reads the file at ThemePath; without one, goes back to the built-in theme but keeps the fonts.
    void LoadTheme();
    /// Writes the values in force to a file, which becomes the theme of this and later runs.
    Result SaveTheme(const QString& path);
    /// Switches themes off and deletes the default theme file, so that the next load gives the built-in theme.
    Result ResetTheme();
    void SetUseThemes(bool use);

signals:
    /// The editor has put another theme in force.
    void Changed();

private:
    void UseBuiltInTheme();
    void UseLegacySettings();
    QString DefaultBackground() const;
    QString ImagesFolder() const;

    SettingsStore& m_settings;
    const ProgramFolder& m_folder;
    bool m_firstLoad = true;
};

} // namespace game
