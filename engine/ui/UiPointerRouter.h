#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/IPointerHandler.h"

#include <array>

namespace Engine {

class IUiPointerTarget;

/// The UI's pointer handler: gives each pointer that goes down on an interactable element to
/// that element until the pointer goes up.
class UiPointerRouter : public IPointerHandler {
public:
  /// Takes the pointer when it lands on an element that accepts it; false passes it on.
  bool OnPointerDown(const PointerEvent& e) override;
  /// Hands a taken pointer's drag to its element; false for pointers it does not hold.
  bool OnPointerDrag(const PointerEvent& e) override;
  /// Hands a taken pointer's up to its element and lets the pointer go.
  bool OnPointerUp(const PointerEvent& e) override;

private:
  struct Owner {
    int PointerId = 0;
    bool Held = false;
    Handle<Component> Target;
    IUiPointerTarget* Receiver = nullptr;
  };
  static constexpr size_t MaxPointers = 16;
  Owner* Find(int pointerId);
  // The receiver while its component is alive and enabled; cancels it once it is not.
  IUiPointerTarget* Live(Owner& owner);

  std::array<Owner, MaxPointers> _owners{};
};

} // namespace Engine
