#pragma once
#include <string_view>

namespace Gameplay {

// One projectile kind's flight, as the configuration reads it; the defaults are the turret's.
struct ProjectileSettings {
  static constexpr std::string_view AssetKind = "projectile";

  // Units per second at launch.
  float speed = 40.0f;
  // Seconds before it stops; 0 or less for no limit.
  float lifetime = 1.5f;
  // World height below which it impacts.
  float groundLevel = 0.0f;
  // Fraction of the velocity lost per second.
  float velocityDamping = 0.0f;
};

} // namespace Gameplay
