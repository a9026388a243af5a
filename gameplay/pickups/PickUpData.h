#pragma once
#include <string>

namespace Engine {
class Template;
}

namespace Gameplay {

// One pick-up kind (configuration): what is spawned and how heavy it is to carry. Kinds are
// named so that deposits and the payout mapping can refer to them.
struct PickUpData {
  std::string name;
  // Template whose root carries a PickUpController.
  const Engine::Template* pickUpTemplate = nullptr;
  float mass = 0.0f;

  const std::string& Name() const { return name; }
  const Engine::Template* PickUpTemplate() const { return pickUpTemplate; }
  float Mass() const { return mass; }
};

} // namespace Gameplay
