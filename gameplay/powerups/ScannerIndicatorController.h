#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Gameplay::PowerUps {

// The glow the scanner leaves on a hidden deposit: it pulses between its own scale and 1, a
// leg every 0.3 s, while it is shown.
class ScannerIndicatorController final : public Engine::Component {
public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  glm::vec3 _initialScale{1.0f};
};

} // namespace Gameplay::PowerUps
