#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <glm/vec3.hpp>

namespace Engine {

// Raises OnClick when a pointer that went down on it goes up on it. A press punches the
// scale and plays the click sound (UiSounds).
class Button : public Selectable {
public:
  // Editor-set.
  glm::vec3 pressPunch{-0.08f, -0.08f, 0.0f}; // zero: no punch
  float punchDuration = 0.18f;
  bool playClickSound = true;

  Event<> OnClick;

protected:
  void OnPress(const PointerEvent& e) override;
  void OnRelease(const PointerEvent& e, bool inside) override;
};

} // namespace Engine
