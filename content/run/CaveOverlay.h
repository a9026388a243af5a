#pragma once
#include "engine/core/Component.h"

namespace Gameplay {
class CaveGenerator;
}

namespace Content {

// The cave's debug overlay over the dig view: room numbers, each reachable cell's tile type
// and a dot on every deposit, from the generator's debug labels. Screen-space text placed
// from each label's world position every frame; labels off screen cost one projection.
class CaveOverlay final : public Engine::Component {
public:
  Gameplay::CaveGenerator* generator = nullptr;

  // Shown while the generator's settings.debugEnabled is set.
  bool IsVisible() const;
  // Switching on labels the cave as it is now.
  void SetVisible(bool visible);

  void LateUpdate() override;
};

} // namespace Content
