#pragma once
#include <glm/vec3.hpp>
#include <string_view>

namespace Gameplay {

// A pick-up's rope spring and body (configuration: pickups.json's rope and body).
struct PickUpBodySettings {
  static constexpr std::string_view AssetKind = "pick-up body settings";

  float springStrength = 18.0f;
  float damper = 1.2f;
  // Where on the hero's body the spring pulls to, in the body's space.
  glm::vec3 ropeAnchor{0.0f, -0.7f, 0.0f};
  float bodyMass = 0.3f;
  float drag = 1.0f;
};

} // namespace Gameplay
