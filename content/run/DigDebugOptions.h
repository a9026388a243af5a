#pragma once
#include "engine/core/Component.h"
#include "engine/platform/debug/DebugRegistration.h"

namespace Content {

class CaveOverlay;

// The dig scene's debug-panel options, and the cave overlay they switch; they leave the panel
// with the scene.
class DigDebugOptions final : public Engine::Component {
public:
  void Start() override;

private:
  CaveOverlay* _overlay = nullptr;
  Engine::DebugRegistration _registration;
};

} // namespace Content
