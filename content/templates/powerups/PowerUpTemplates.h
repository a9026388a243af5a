#pragma once
#include "lib/config/ConfigRegistry.h"

#include <array>
#include <string_view>

namespace Content {

// The power-up effect templates configuration may name, one per power-up.
inline constexpr std::array<const char*, 3> PowerUpTemplateNames{"BombPowerUp", "ScannerPowerUp", "TeleportPowerUp"};

// A power-up template as configuration names it; known before the templates are registered,
// so the configuration is checked before anything is built.
struct PowerUpTemplateName {
  static constexpr std::string_view AssetKind = "power-up template";
};
// Adds the name of every template RegisterPowerUpTemplates makes.
void AddPowerUpTemplateNames(Kiv::Config::ConfigRegistry& registry);

// Registers the effect templates: the bomb, the scanner and the teleport, with their bombs,
// blasts, markers, effects and sounds.
void RegisterPowerUpTemplates();

} // namespace Content
