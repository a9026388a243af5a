#pragma once
#include <string_view>

namespace Gameplay {

// One projectile kind's flight, as the configuration reads it.
struct ProjectileSettings {
  static constexpr std::string_view AssetKind = "projectile";

  // Units per second at launch.
  float speed = 30.0f;
  // Seconds before it stops; 0 or less for no limit.
  float lifetime = 2.0f;
  // World height below which it impacts.
  float groundLevel = -1000.0f;
  // Fraction of the velocity lost per second.
  float velocityDamping = 0.0f;
};

} // namespace Gameplay
