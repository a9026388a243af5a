#pragma once
#include <string>
#include <string_view>

namespace Gameplay {

// One pick-up kind (configuration): what is spawned and how heavy it is to carry. Kinds are
// named so that deposits and the payout mapping can refer to them.
struct PickUpData {
  static constexpr std::string_view AssetKind = "pick-up kind";

  std::string name;
  // Name of the template whose root carries a PickUpController. Templates are registered
  // after configuration loads, so the name is resolved when pick-ups are spawned.
  std::string pickUpTemplate;
  float mass = 0.0f;

  const std::string& Name() const { return name; }
  const std::string& PickUpTemplate() const { return pickUpTemplate; }
  float Mass() const { return mass; }
};

} // namespace Gameplay
