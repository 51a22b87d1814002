#include "chat/foundation/ui/frmAbout.h"

#include "chat/foundation/Utilities.h"
#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "chat/foundation/ui/Forms.h"

namespace chat {
namespace {

QString Description(const LanguageTable& texts)
{
    QStringList paragraphs;
    for (const int id : {AboutBox::kPurposeText, AboutBox::kThanksText, AboutBox::kFarewellText})
        paragraphs << texts.GetLangText(id);
    return paragraphs.join("\n\n");
}

} // namespace

frmAbout::frmAbout(const modGlobals& globals, QWidget* parent)
    : AboutBox({kChatProgram, GetVersionString(), NormalIcon(globals.Folder), Description(globals.LanguageTexts)},
               globals.LanguageTexts, globals.Folder, parent)
{
    ApplyTheme(*this, globals.Theme);
    TranslateForm(*this, globals);
}

} // namespace chat
