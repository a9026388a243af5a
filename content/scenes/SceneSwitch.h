#pragma once
#include "engine/core/Component.h"

#include <string>

namespace Content {

// Placeholder navigation until the scene's real screens land: Enter, Space or a tap loads
// the target scene, Escape goes to the back scene when one is set.
class SceneSwitch final : public Engine::Component {
public:
  std::string target;
  std::string back;

  void Update() override;
};

} // namespace Content
