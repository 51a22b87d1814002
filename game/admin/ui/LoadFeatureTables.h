#pragma once

namespace game {

class FeatureS;
class Startup;

/// Loads the version and feature tables at start-up and tells of an empty one. False when the program must end.
[[nodiscard]] bool LoadFeatureTables(const Startup& startup, FeatureS& features);

} // namespace game
