#pragma once
#include <string_view>

namespace Gameplay {

// The drill's reach (configuration: tiles.json's drill).
struct DrillSettings {
  static constexpr std::string_view AssetKind = "drill settings";

  // How far from the hero's centre the drill sits at full stick deflection.
  float distance = 0.6f;
};

} // namespace Gameplay
