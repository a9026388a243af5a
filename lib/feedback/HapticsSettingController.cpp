/*
 * Keeps the stored haptics choice, the haptics service and a toggle's picture in agreement. A flip
 * of the bound toggle reaches Change, which stores the choice, updates the picture and switches
 * the service; Awake sends the stored choice down the same path.
 */
#include "lib/feedback/HapticsSettingController.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Toggle.h"

namespace Kiv::Settings {

bool HapticsSettingController::StoredIsOn() { return Engine::Prefs::GetInt(SaveKey, 0) == 1; }

void HapticsSettingController::ApplyStored() { Engine::Haptics::SetEnabled(StoredIsOn()); }

void HapticsSettingController::BindToggle(Engine::Toggle& toggle) {
  // Otherwise the previous toggle would keep calling Change after a new one is bound.
  if (Engine::Toggle* old = _toggle.Get()) old->OnValueChanged.Unsubscribe(_toggleToken);
  _toggle = &toggle;
  _toggleToken = toggle.OnValueChanged.Subscribe([this](bool isOn) { Change(isOn); });
  setToggleWithoutNotify = [this](bool isOn) {
    if (Engine::Toggle* t = _toggle.Get()) t->SetIsOnWithoutNotify(isOn);
  };
  toggle.SetIsOnWithoutNotify(StoredIsOn());
}

void HapticsSettingController::Change(bool isOn) {
  Engine::Prefs::SetInt(SaveKey, isOn ? 1 : 0);
  // Setting the picture without notifying keeps the toggle from calling Change again.
  if (setToggleWithoutNotify) setToggleWithoutNotify(isOn);
  Engine::Haptics::SetEnabled(isOn);
}

void HapticsSettingController::OnDestroy() {
  if (Engine::Toggle* toggle = _toggle.Get()) toggle->OnValueChanged.Unsubscribe(_toggleToken);
}

} // namespace Kiv::Settings
