/*
 * Fills the tables of versions and features and shows a critical message for each one that is
 * empty. Only a lack of versions makes the result false; a lack of features is told, and the start
 * goes on.
 */
#include "game/admin/ui/LoadFeatureTables.h"

#include "common/ui/Prompts.h"
#include "game/admin/FeatureS.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Boot.h"

namespace game {
namespace {

constexpr int kTextNoVersions = 8033;
constexpr int kTextNoFeatures = 8034;
constexpr int kTextTitle = 8035;

} // namespace

bool LoadFeatureTables(const Startup& startup, FeatureS& features)
{
    const auto tell = [&startup](int textId) {
        TellAndWait({startup.GetLangText(textId), startup.GetLangText(kTextTitle), QMessageBox::Critical});
    };
    const FeatureS::EmptyTables empty = features.InitFeatures();
    if (empty.Features)
        tell(kTextNoFeatures);
    if (empty.Versions)
        tell(kTextNoVersions);
    return !empty.Versions;
}

} // namespace game
