#include "game/foundation/ui/Theming.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"

namespace game {

void PrepareForm(QWidget& form, const Startup& startup)
{
    TranslateForm(form, startup.Language);
}

void ApplyTheme(QWidget&, const Startup&) {}

void FitButtonFont(QWidget&, const Startup&) {}

} // namespace game
