#include "game/foundation/theme/Modthemes.h"

#include "platform/Paths.h"
#include "platform/SettingsStore.h"

namespace game {

Modthemes::Modthemes(const SettingsStore& settings, const ProgramFolder& folder)
    : UseThemes(settings.Boolean("UseThemes"))
    , Background(folder.File("images/background.jpg"))
{
}

} // namespace game
