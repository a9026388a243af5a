#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class GameObject;

/// On or off, flipped by a click. The on-graphic (a check mark, a knob) is shown while on.
class Toggle : public Selectable {
public:
  // Editor-set.
  Handle<GameObject> onGraphic;  ///< active while on
  Handle<GameObject> offGraphic; ///< active while off
  bool playClickSound = true;    ///< a press plays UiSounds' click

  /// Raised with the new state when it changes through a click or SetIsOn.
  Event<bool> OnValueChanged;

  /// The current state.
  bool IsOn() const { return _isOn; }
  /// Raises OnValueChanged when the state changes.
  void SetIsOn(bool on);
  /// Shows the state; raises nothing.
  void SetIsOnWithoutNotify(bool on);

  /// Shows the starting state.
  void Start() override { UpdateVisuals(); }

protected:
  /// Plays the click.
  void OnPress(const PointerEvent& e) override;
  /// Flips the state when inside.
  void OnRelease(const PointerEvent& e, bool inside) override;

private:
  void UpdateVisuals();
  bool _isOn = false;
};

} // namespace Engine
