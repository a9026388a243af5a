#pragma once
#include "engine/core/Event.h"

#include <glm/vec2.hpp>

namespace Engine {
class Transform;
}

namespace Kiv::Inputs {

// An analogue stick read from touches. Positions are screen pixels; the normalized values are
// the ones gameplay steers with.
class IJoystick {
public:
  virtual ~IJoystick() = default;

  // Knob offset from the touch start, clamped to the maximum distance.
  virtual glm::vec2 RawPosition() const = 0;
  virtual glm::vec2 NormalizedRawPosition() const = 0;
  // Knob offset with the dead zones applied.
  virtual glm::vec2 AdjustedPosition() const = 0;
  // The stick value: length 0 inside the inner dead zone, 1 at or beyond the outer one.
  virtual glm::vec2 NormalizedAdjustedPosition() const = 0;

  // A touch began at this screen position.
  virtual Engine::Event<glm::vec2>& OnInputStarted() = 0;
  // Every frame, with the stick value.
  virtual Engine::Event<glm::vec2>& OnUpdate() = 0;
  // The stick value changed.
  virtual Engine::Event<glm::vec2>& OnInputChanged() = 0;
  // The touch is about to end; values still hold the last drag.
  virtual Engine::Event<>& OnInputBeforeRelease() = 0;
  // The touch ended; values are zero.
  virtual Engine::Event<>& OnInputReleased() = 0;

  virtual void DrawGizmos(const Engine::Transform& transform) = 0;
  // Zeroes every value without raising events.
  virtual void ResetValues() = 0;
};

} // namespace Kiv::Inputs
