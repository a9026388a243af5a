#pragma once
#include "engine/input/PointerEvent.h"

namespace Engine {

/// Receives pointer events in priority order (see Input::AddPointerHandler).
/// Returning true from OnPointerDown takes the pointer: its drags and its up then go to this
/// handler alone. Drags and ups of a pointer nobody took are offered in priority order; a
/// handler that returns true on such a drag takes the pointer from then on.
class IPointerHandler {
public:
  virtual ~IPointerHandler() = default;
  /// A pointer went down; true takes it.
  virtual bool OnPointerDown(const PointerEvent& e) = 0;
  /// A pointer moved while held; true takes an untaken pointer.
  virtual bool OnPointerDrag(const PointerEvent& e) = 0;
  /// A pointer went up; true stops it going to lower handlers.
  virtual bool OnPointerUp(const PointerEvent& e) = 0;
};

} // namespace Engine
