/*
 * Builds the shared state from the folder, the settings and the saved lists, then loads the theme.
 */
#include "chat/foundation/modGlobals.h"

namespace chat {

// Members are built in the order of their declaration, and later ones read earlier ones: Settings
// needs Folder, Store and IrcServers, and AutoJoinChannels needs DefaultChannel.
modGlobals::modGlobals(ProgramFolder folder, const QString& settingsPath, const QStringList& arguments)
    : Folder(std::move(folder))
    , Store(settingsPath)
    , Proofs(Store)
    , IrcServers(LoadIrcServers(Folder))
    , Settings(LoadSettings(Store, IrcServers.value(0), DefaultThemePath()))
    , DefaultChannel(arguments == QStringList{"ORL"} ? "#ORLISK" : "#TAVRUNE")
    , IgnoreList(LoadIgnoreList(Folder))
    , CommandShortcuts(LoadCommandShortcuts(Folder))
    , AutoJoinChannels(LoadAutoJoins(Folder, DefaultChannel))
    , CurrentServer(Settings.Server)
{
    LoadTheme();
}

QString modGlobals::DefaultThemePath() const
{
    return Folder.File("Themes/Default.OrlTheme");
}

void modGlobals::LoadTheme()
{
    Theme.LoadTheme(Settings.ThemePath, Store);
}

} // namespace chat
