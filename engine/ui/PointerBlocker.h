#pragma once
#include "engine/core/Component.h"
#include "engine/ui/IUiPointerTarget.h"

namespace Engine {

/// Takes every pointer that lands on its object's graphics and does nothing with it: a modal
/// backdrop that keeps taps from reaching the world or the UI below.
class PointerBlocker : public Component, public IUiPointerTarget {
public:
  /// Always: the pointer stops here.
  bool AcceptsPointer() const override { return true; }
  /// Ignored.
  void OnUiPointerDown(const PointerEvent&) override {}
  /// Ignored.
  void OnUiPointerDrag(const PointerEvent&) override {}
  /// Ignored.
  void OnUiPointerUp(const PointerEvent&) override {}
};

} // namespace Engine
