#pragma once

#include <QSize>
#include <QString>

#include <functional>

class ProgramFolder;

namespace game {

class Startup;
struct CommandLine;

/// What the start-up needs to know of the machine and its user.
struct Surroundings {
    QSize Screen;
    /// Where the catalogue says that it is installed.
    QString InstallFolder;
    /// Asks the user for the catalogue's file; empty when they decline.
    std::function<QString()> ChooseCatalogue;
    /// The screen is only a stand-in, and nobody looks at it.
    bool NoScreen = false;
};

/// The folder in the catalogue's machine-wide install key or, without such a key, that of the sample catalogue.
QString CatalogueInstallFolder(const ProgramFolder& folder);

/// Everything between reading the command line and opening the table: the folders, the catalogue, the screen scale,
/// the card-id lists and the theme. False when there is no catalogue to play with, which has then been reported.
[[nodiscard]] bool RunStartupSequence(Startup& startup, const CommandLine& line, const Surroundings& surroundings);

} // namespace game
