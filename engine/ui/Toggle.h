#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class GameObject;

// On or off, flipped by a click. The on-graphic (a check mark, a knob) is shown while on.
class Toggle : public Selectable {
public:
  // Editor-set.
  Handle<GameObject> onGraphic;
  Handle<GameObject> offGraphic;
  bool playClickSound = true;

  Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Start() override { UpdateVisuals(); }

protected:
  void OnPress(const PointerEvent& e) override;
  void OnRelease(const PointerEvent& e, bool inside) override;

private:
  void UpdateVisuals();
  bool _isOn = false;
};

} // namespace Engine
