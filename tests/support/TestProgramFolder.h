#pragma once

#include "common/LanguageTable.h"
#include "platform/Paths.h"

#include <QTemporaryDir>

/// A private copy of the built program folder, with a place for settings beside it.
class TestProgramFolder {
public:
    enum Extra { DataOnly = 0, WithSampleCatalogue = 1, WithPrograms = 2 };

    explicit TestProgramFolder(int extras = DataOnly);

    ProgramFolder Folder() const { return ProgramFolder(m_root.filePath("program")); }
    QString File(const QString& relativePath) const { return Folder().File(relativePath); }

    /// The XDG_CONFIG_HOME for a program started from this folder, and the settings file that it then uses.
    QString ConfigHome() const { return m_root.filePath("config"); }
    QString SettingsPath() const { return ConfigHome() + "/Tavrune/Tavrune.conf"; }

private:
    QTemporaryDir m_root;
};

/// The program folder as built. Never write to it.
ProgramFolder BuiltProgramFolder();

constexpr int kEnglish = 1;
constexpr int kGerman = 2;
LanguageTable ShippedTexts(int language = kEnglish);
