#pragma once
#include "engine/core/Component.h"

#include <string>

namespace Content {

// The world-map prototype's way home: Escape (the back button) loads the back scene.
class SceneSwitch final : public Engine::Component {
public:
  std::string back;

  void Update() override;
};

} // namespace Content
