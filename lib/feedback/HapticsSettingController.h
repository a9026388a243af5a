#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>

namespace Engine {
class Toggle;
}

namespace Kiv::Settings {

// The haptics switch: stored under "Haptics" (1 on, 0 off; off when nothing is stored) and
// applied to the haptics service. The toggle's picture is bound with BindToggle, or through
// Change and setToggleWithoutNotify for any other control.
class HapticsSettingController : public Engine::Component {
public:
  static constexpr const char* SaveKey = "Haptics";

  // The toggle's picture, set without notifying.
  std::function<void(bool)> setToggleWithoutNotify;

  void BindToggle(Engine::Toggle& toggle);
  void Change(bool isOn);

  static bool StoredIsOn();
  // Applies the stored choice to the haptics service: at start-up, before any settings
  // screen exists.
  static void ApplyStored();

  void Awake() override { Change(StoredIsOn()); }
  void OnDestroy() override;

private:
  Engine::Handle<Engine::Toggle> _toggle;
  Engine::EventToken _toggleToken = 0;
};

} // namespace Kiv::Settings
