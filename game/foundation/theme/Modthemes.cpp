/*
 * Keeps the theme in force in step with a theme file and the stored settings. The constructor puts
 * the built-in values in place and merely notes the path; LoadTheme then reads the file over the
 * values in force. SaveTheme and ResetTheme carry the path back to the settings. The file format
 * itself belongs to the ThemeValues base.
 */
#include "game/foundation/theme/Modthemes.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr auto kUseThemesKey = "UseThemes";
constexpr auto kThemePathKey = "ThemePath";
constexpr auto kDefaultThemeFile = "Themes/default.rgb";

} // namespace

Modthemes::Modthemes(SettingsStore& settings, const ProgramFolder& folder)
    : ThemePath(settings.Text(kThemePathKey, folder.File(kDefaultThemeFile)))
    , m_settings(settings)
    , m_folder(folder)
{
    UseBuiltInTheme();
}

void Modthemes::LoadTheme()
{
    UseThemes = m_settings.Boolean(kUseThemesKey);
    // The flag is spent even when no file is found, so a later load never brings the old settings
    // in.
    const bool firstLoad = std::exchange(m_firstLoad, false);
    if (!QFileInfo(ResolvePath(ThemePath)).isFile()) {
        UseBuiltInTheme();
        return;
    }

    if (firstLoad)
        UseLegacySettings();
    // The leading :: is needed because the inherited ReadLines would hide the function that reads
    // a file.
    const Expected<QStringList> lines = ::ReadLines(ThemePath);
    if (lines && ReadLines(*lines, ImagesFolder()))
        ThemeLoaded = true;
    // Empty here after a first load whose file names no picture, as UseLegacySettings cleared it.
    if (Background.isEmpty())
        Background = m_settings.Text("Background", DefaultBackground());
}

Result Modthemes::SaveTheme(const QString& path)
{
    // The path is adopted only once the file is written, so a failed save leaves the old one in
    // use.
    if (Result written = WriteLines(path, ToLines(ImagesFolder())); !written)
        return written;

    ThemePath = path;
    m_settings.SetText(kThemePathKey, path);
    return {};
}

Result Modthemes::ResetTheme()
{
    SetUseThemes(false);
    ThemePath = m_folder.File(kDefaultThemeFile);
    m_settings.SetText(kThemePathKey, ThemePath);

    QFile file(ThemePath);
    // A file that is already gone counts as success.
    if (file.exists() && !file.remove())
        return Failure(file.errorString());
    return {};
}

void Modthemes::SetUseThemes(bool use)
{
    UseThemes = use;
    m_settings.SetBoolean(kUseThemesKey, use);
}

void Modthemes::UseBuiltInTheme()
{
    ThemeLoaded = false;
    Colors = BuiltInColors();
    CustomText = false;
    Background = DefaultBackground();
    ButtonStyle = 0;
}

// Earlier versions kept these in the settings. They stand in for what the first theme file read does not say.
void Modthemes::UseLegacySettings()
{
    const auto readFont = [this](const char* key, QFont& font) {
        font = ParseFontDescription(m_settings.Text(key).replace(',', '|')).value_or(font);
    };
    readFont("GridFont", GridFont);
    readFont("ButtonFont", ButtonFont);
    ButtonStyle = std::clamp(m_settings.LeadingNumber("ButtonStyle"), 0, kButtonStyles - 1);
    Background.clear();
}

QString Modthemes::DefaultBackground() const
{
    return m_folder.File("images/background.jpg");
}

QString Modthemes::ImagesFolder() const
{
    return m_folder.File("images") + '/';
}

} // namespace game
