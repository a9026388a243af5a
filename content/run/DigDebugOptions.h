#pragma once
#include "engine/core/Component.h"
#include "engine/platform/debug/DebugRegistration.h"

namespace Content {

// The dig scene's debug-panel options; they leave the panel with the scene.
class DigDebugOptions final : public Engine::Component {
public:
  void Start() override;

private:
  Engine::DebugRegistration _registration;
};

} // namespace Content
