/*
 * Reads and parses the language table, settles which language to use, loads its texts and then has
 * Qt's own texts follow. Both failures return before `texts` or the settings are touched.
 * Languages count from 1, which leaves 0 free to mean that the picker must decide.
 */
#include "common/ui/LoadLanguage.h"

#include "common/LanguageTable.h"
#include "common/ui/Prompts.h"
#include "common/ui/frmLanguage.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

constexpr auto kLanguageKey = "LanguageID";
constexpr int kLocaleNameText = 3;

/// Closing the picker without OK keeps the language in use, and stores nothing.
int PickLanguage(const LanguageFile& file, int current, SettingsStore& settings, QWidget* parent)
{
    // A server without a screen has nobody to ask.
    if (!parent && QGuiApplication::platformName() == "offscreen")
        return current;

    frmLanguage picker(file.LanguageNames(), current, parent);
    if (picker.exec() != QDialog::Accepted)
        return current;
    settings.SetNumber(kLanguageKey, picker.Language());
    settings.Sync();
    return picker.Language();
}

/// Qt brings the texts of its own buttons and file dialogs.
void TranslateQt(const QString& localeName)
{
    // The translator of an earlier call is a child of the application, and deleting it also
    // uninstalls it. On the first call there is none, and deleting null does nothing.
    delete qApp->findChild<QTranslator*>();
    auto* translator = new QTranslator(qApp);
    // A locale name of "de" loads qtbase_de. If that fails, the translator stays uninstalled until
    // the next call deletes it.
    if (translator->load("qtbase_" + localeName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

bool LoadLanguage(LanguageTable& texts, const ProgramFolder& folder, SettingsStore& settings, LanguageChoice choice,
                  QWidget* parent)
{
    const Expected<QByteArray> bytes = ReadFile(folder.File("db/Language.dat"));
    if (!bytes) {
        ShowMessage(parent, {"The Language File is MISSING.\r\nPlease re-install Tavrune."});
        return false;
    }
    const Expected<LanguageFile> file = LanguageFile::Parse(*bytes);
    if (!file) {
        ShowMessage(parent, {"The language file has been changed!!\r\nPlease re-install Tavrune!", "Bad Language File!",
                             QMessageBox::Critical});
        return false;
    }

    // Ask skips the stored number, so the picker opens even when a language is stored.
    const int stored = choice == LanguageChoice::Stored ? settings.Integer(kLanguageKey) : 0;
    texts.Load(*file, stored != 0 ? stored : PickLanguage(*file, texts.Language(), settings, parent));
    // Comes after Load, since the locale name is itself a text of the language just loaded.
    TranslateQt(texts.GetLangText(kLocaleNameText));
    return true;
}
