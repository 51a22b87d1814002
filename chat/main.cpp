/*
 * Starts the chat program: it sets up the application and the shared globals, loads the language
 * texts, settles the user's identity and then runs the main window. The order matters, as the
 * later steps all work on the globals and no window may exist before the application object.
 */
#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/Forms.h"
#include "chat/foundation/ui/SettingsDialogs.h"
#include "chat/ui/frmMDIMain.h"
#include "common/Product.h"
#include "common/ui/Application.h"
#include "common/ui/LoadLanguage.h"

#include <cstdlib>

int main(int, char** argv)
{
    const Application application(argv, kChatProgram);
    chat::modGlobals globals(ProgramFolder::OfThisProgram(), SettingsStore::DefaultPath(), application.Arguments());
    QApplication::setWindowIcon(chat::NormalIcon(globals.Folder));
    // The main window is gone before the IRC server has been taken leave of.
    QApplication::setQuitOnLastWindowClosed(false);

    if (!LoadLanguage(globals.LanguageTexts, globals.Folder, globals.Store))
        return EXIT_FAILURE;
    if (!chat::SettingsDialogs(globals, nullptr).AskIdentityOnFirstRun())
        return EXIT_SUCCESS;

    chat::frmMDIMain window(globals);
    // With quitting on the last closed window switched off, this signal is what ends exec().
    QObject::connect(&window, &chat::frmMDIMain::Ended, [] { QApplication::exit(); });
    window.show();
    return QApplication::exec();
}
