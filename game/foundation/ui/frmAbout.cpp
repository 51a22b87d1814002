/*
 * Fills the shared About box with the game's name, version, icon and three texts in the player's
 * language, set apart by blank lines, then has PrepareForm translate and theme the finished
 * window.
 */
#include "game/foundation/ui/frmAbout.h"

#include "game/foundation/Startup.h"
#include "game/foundation/ui/Theming.h"

#include <QApplication>

namespace game {
namespace {

AboutBox::Contents ContentsOf(const Startup& startup)
{
    QStringList paragraphs;
    for (const int text : {AboutBox::kPurposeText, AboutBox::kThanksText, AboutBox::kFarewellText})
        paragraphs.append(startup.GetLangText(text));
    return {kGameProgram, Startup::GetVersionString(), QApplication::windowIcon(), paragraphs.join("\n\n")};
}

} // namespace

frmAbout::frmAbout(const Startup& startup, QWidget* parent)
    : AboutBox(ContentsOf(startup), startup.Language, startup.Folder, parent)
{
    PrepareForm(*this, startup);
}

} // namespace game
