#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <glm/vec3.hpp>

namespace Engine {

/// Raises OnClick when a pointer that went down on it goes up on it. A press punches the
/// scale and plays the click sound (UiSounds).
class Button : public Selectable {
public:
  // Editor-set.
  glm::vec3 pressPunch{-0.08f, -0.08f, 0.0f}; ///< scale added at the punch's peak, per axis; zero: no punch
  float punchDuration = 0.18f;                ///< seconds of real time the punch runs
  bool playClickSound = true;                 ///< a press plays UiSounds' click

  /// Raised when a press ends with the pointer still over the button.
  Event<> OnClick;

protected:
  /// Plays the click and starts the punch.
  void OnPress(const PointerEvent& e) override;
  /// Raises OnClick when inside.
  void OnRelease(const PointerEvent& e, bool inside) override;
};

} // namespace Engine
