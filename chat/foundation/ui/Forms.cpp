#include "chat/foundation/ui/Forms.h"

#include "chat/foundation/modGlobals.h"
#include "chat/foundation/ui/ApplyTheme.h"
#include "common/ui/Controls.h"
#include "common/ui/FormPosition.h"
#include "common/ui/Prompts.h"

#include <QWidget>

namespace chat {
namespace {

constexpr int kUnkeptKeysText = 8120;

QString PositionKey(const QWidget& window)
{
    return window.windowTitle() + "_Position";
}

} // namespace

void TranslateForm(QWidget& form, const modGlobals& globals)
{
    QHash<QWidget*, QVariant> captions;
    for (QWidget* control : form.findChildren<QWidget*>())
        captions.insert(control, control->property("text"));

    ::TranslateForm(form, globals.LanguageTexts);
    for (const auto& [control, caption] : captions.asKeyValueRange()) {
        if (control->property("text") != caption)
            FitButtonFont(*control, globals.Theme);
    }
}

void SaveFormPosition(const QWidget& window, modGlobals& globals)
{
    globals.ChatKey().SetRegValue(PositionKey(window), FormPositionText(window));
}

void RestoreFormPosition(QWidget& window, modGlobals& globals)
{
    ApplyFormPosition(window, globals.ChatKey().GetRegValue(PositionKey(window)));
}

void BringUp(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void ReportError(QWidget* parent, const QString& text, const QString& reason)
{
    ShowMessage(parent, {reason.isEmpty() ? text : text + "\n\nError: " + reason, {}, QMessageBox::Warning});
}

void ReportUnkeptKeys(QWidget* parent, const modGlobals& globals)
{
    const PasswordVault& vault = globals.Store.Vault();
    if (const std::optional<QString> fault = vault.UntoldRingFault())
        ReportError(parent, globals.LanguageTexts.GetLangText(kUnkeptKeysText, vault.RingPath(), vault.KeyPath()),
                    *fault);
}

QIcon NormalIcon(const ProgramFolder& folder)
{
    return QIcon(folder.File("Images/zareDuda.svg"));
}

QIcon BlinkIcon(const ProgramFolder& folder)
{
    return QIcon(folder.File("Images/loop.svg"));
}

} // namespace chat
