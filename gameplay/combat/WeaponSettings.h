#pragma once
#include <cstdint>
#include <string_view>

namespace Gameplay {

// One weapon's rate, magazine and reload, as the configuration reads them; the defaults are
// the turret's.
struct WeaponSettings {
  static constexpr std::string_view AssetKind = "weapon";

  // Volleys per second before the owner's attack-speed multiplier.
  float fireRate = 6.0f;
  // Projectiles per magazine.
  int32_t magazineSize = 30;
  // Seconds to reload.
  float reloadTime = 1.5f;
};

} // namespace Gameplay
