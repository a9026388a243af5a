#pragma once
#include "engine/core/Component.h"
#include "engine/ui/IUiPointerTarget.h"

namespace Engine {

// Takes every pointer that lands on its object's graphics and does nothing with it: a modal
// backdrop that keeps taps from reaching the world or the UI below.
class PointerBlocker : public Component, public IUiPointerTarget {
public:
  bool AcceptsPointer() const override { return true; }
  void OnUiPointerDown(const PointerEvent&) override {}
  void OnUiPointerDrag(const PointerEvent&) override {}
  void OnUiPointerUp(const PointerEvent&) override {}
};

} // namespace Engine
