#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Engine {
class Label;
}

namespace Gameplay::UI {

// A depth label floating beside the hero ("-15m").
class DepthMarkerController final : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::Label> depthText;

  void SetDepth(int32_t value);
};

} // namespace Gameplay::UI
