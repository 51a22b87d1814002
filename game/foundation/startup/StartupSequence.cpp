/*
 * Takes the program from a parsed command line to an open catalogue, with all results kept in
 * Startup. RunStartupSequence first settles the catalogue and picture folders, since opening the
 * catalogue reads the folder from the options. Without a folder or an open catalogue it reports
 * the error and returns false, and the later steps do not run. Screen, card id lists and theme
 * come last, and a list that cannot be read does not stop the start.
 */
#include "game/foundation/startup/StartupSequence.h"

#include "game/foundation/Startup.h"
#include "game/foundation/startup/CommandLine.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QSettings>

namespace game {
namespace {

constexpr int kTextNoCatalogue = 8072;
constexpr int kTextCatalogueDoesNotOpen = 8073;
constexpr int kTextCannotOpenFile = 8078;

constexpr auto kCatalogueFile = "mystral.mdb";
constexpr auto kTemplateFile = "empty.mdb";

bool HoldsCatalogue(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(ResolvePath(folder, kCatalogueFile)).isFile();
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isDir();
}

// Choosing the template starts a new catalogue beside it.
QString FolderOfChosenFile(const QString& path)
{
    // A cancelled choice, if it comes as an empty path, ends here too, and the caller reports that
    // there is no catalogue.
    const QFileInfo file(path);
    if (!file.isFile())
        return {};

    const QString folder = file.absolutePath();
    const bool isTemplate = file.fileName().compare(kTemplateFile, Qt::CaseInsensitive) == 0;
    // A failed copy shows when the catalogue is opened.
    if (isTemplate && !HoldsCatalogue(folder))
        static_cast<void>(CopyFile(path, ResolvePath(folder, kCatalogueFile)));
    return folder;
}

bool FindCatalogueFolder(Startup& startup, const Surroundings& surroundings)
{
    if (HoldsCatalogue(startup.Options.MainDir))
        return true;

    // The user is asked only when neither the option nor the install folder holds a catalogue. The
    // folder of the chosen file is not checked again, so a wrong choice shows in OpenCatalogue.
    const QString folder = HoldsCatalogue(surroundings.InstallFolder)
                               ? surroundings.InstallFolder
                               : FolderOfChosenFile(surroundings.ChooseCatalogue());
    if (folder.isEmpty()) {
        startup.ReportError(startup.GetLangText(kTextNoCatalogue));
        return false;
    }
    startup.SetOption(&GameOptions::MainDir, folder);
    return true;
}

void FindPictureFolder(Startup& startup, const QString& installFolder)
{
    if (IsFolder(startup.Options.ImageDir))
        return;

    const QString installed = installFolder.isEmpty() ? QString() : ResolvePath(installFolder, "Images");
    // The last resort, "db" in the program folder, is set without a check that it exists.
    startup.SetOption(&GameOptions::ImageDir, IsFolder(installed) ? installed : startup.Folder.File("db"));
}

bool OpenCatalogue(Startup& startup)
{
    const Result opened = startup.Db.Open(startup.Options.MainDir, startup.Folder.Path());
    if (!opened)
        startup.ReportError(startup.GetLangText(kTextCatalogueDoesNotOpen, startup.Options.MainDir), opened.Error());
    return bool(opened);
}

void MeasureScreen(Startup& startup, const Surroundings& surroundings, const QSize& given)
{
    const QSize& measured = surroundings.Screen;
    // Each side is chosen by itself: 1280 x 0 given and 1920 x 1080 measured make 1280 x 1080.
    const QSize screen(given.width() > 0 ? given.width() : measured.width(),
                       given.height() > 0 ? given.height() : measured.height());
    startup.Screen = ScreenMetrics::For(screen, startup.Options.VirtualWidth);
    // Must follow the assignment above, which replaces the whole of Screen.
    startup.Screen.NoScreen = surroundings.NoScreen;
}

QString ReadList(Startup& startup, const QString& name)
{
    const QString path = startup.Folder.File(name);
    const Expected<QString> text = ReadTextFile(path);
    if (!text)
        startup.ReportError(startup.GetLangText(kTextCannotOpenFile, path), text.Error());
    // After the report an unreadable list counts as empty text.
    return text.ValueOr({});
}

void LoadCardIdMaps(Startup& startup)
{
    startup.DbSetIds = ParseSetIds(ReadList(startup, "db/DbSets.txt"));
    startup.DbCardIds = ParseCardIds(ReadList(startup, "db/DbCards.txt"));
}

void LoadTheme(Startup& startup)
{
    // A first run starts without a theme, whatever an earlier installation left at the top of the folder.
    if (!startup.Settings.Find("UseThemes")) {
        QFile::remove(startup.Folder.File("default.rgb"));
        startup.Settings.SetBoolean("UseThemes", false);
    }
    startup.Theme.LoadTheme();
}

} // namespace

QString CatalogueInstallFolder(const ProgramFolder& folder)
{
    const QSettings key(QSettings::SystemScope, "Falder Works", "Mystral - Full Install");
    // Some settings formats read a value with a comma as a list, so "/srv/a,b" comes as two
    // entries and is joined again. A key that is present but empty gives an empty folder, not the
    // fallback.
    return key.contains("MainDir") ? key.value("MainDir").toStringList().join(',') : folder.File("catalogue");
}

bool RunStartupSequence(Startup& startup, const CommandLine& line, const Surroundings& surroundings)
{
    startup.CommandLine = line.Arguments;
    startup.StartPort = line.StartPort;
    startup.InstancesLeft = line.InstancesLeft;

    // A folder given on the line skips the search, so even an empty one goes to OpenCatalogue as
    // it is.
    if (!line.HasMainDir && !FindCatalogueFolder(startup, surroundings))
        return false;
    if (!line.HasImageDir)
        FindPictureFolder(startup, surroundings.InstallFolder);
    if (!OpenCatalogue(startup))
        return false;

    MeasureScreen(startup, surroundings, line.Screen);
    LoadCardIdMaps(startup);
    LoadTheme(startup);
    return true;
}

} // namespace game
