#pragma once
#include "engine/input/PointerEvent.h"

namespace Engine {

class Component;

/// A UI component that takes pointers: the UI system hands it a pointer that went down on one
/// of its graphics (or a child's), and the pointer's drags and up until it is released.
class IUiPointerTarget {
public:
  virtual ~IUiPointerTarget() = default;
  /// False lets the pointer go on to world input (a disabled button).
  virtual bool AcceptsPointer() const = 0;
  /// A pointer went down on the target; it is the target's until it goes up.
  virtual void OnUiPointerDown(const PointerEvent& e) = 0;
  /// The held pointer moved, wherever it is now.
  virtual void OnUiPointerDrag(const PointerEvent& e) = 0;
  /// The held pointer went up, wherever it is now.
  virtual void OnUiPointerUp(const PointerEvent& e) = 0;
  /// The pointer ended without an up here (the target was disabled mid-gesture).
  virtual void OnUiPointerCancel() {}
};

} // namespace Engine
