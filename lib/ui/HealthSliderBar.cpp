/*
 * Keeps a slider and a number in step with one unit's health through event subscriptions.
 * Initialize subscribes, a change event runs Refresh, and Clear drops the link. _unitLife tells
 * whether an engine-object unit still exists before its pointer is used.
 */
#include "lib/ui/HealthSliderBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "lib/toolbox/RoutineExtensions.h"
#include "lib/ui/IUnitHealth.h"

#include <cmath>
#include <fmt/format.h>

namespace Kiv::UI {

HealthSliderBar::~HealthSliderBar() { Clear(); }

void HealthSliderBar::Initialize(IUnitHealth& unit) {
  // Releases the previous unit first; otherwise its tokens would be overwritten and its events
  // would keep driving this bar.
  Clear();
  _unitHp = &unit;
  if (auto* object = dynamic_cast<Engine::Object*>(&unit)) _unitLife = object->LifeToken();
  // A bar shown on hit starts hidden and skips the initialized event, which would show it without
  // a hit.
  if (showOnHit)
    SetShown(false);
  else
    _initializedToken = unit.OnHpInitialized().Subscribe([this] { Refresh(); });
  _changedToken = unit.OnHpChanged().Subscribe([this] { Refresh(); });
  _deadToken = unit.OnBeforeDead().Subscribe([this] { Clear(); });
}

void HealthSliderBar::Refresh() {
  if (!_unitHp || (_unitLife && !*_unitLife)) return;
  const float hp = _unitHp->Hp();
  const float maxHp = _unitHp->MaxHp();
  // A unit without health yet would divide by zero.
  if (Engine::Slider* bar = slider.Get()) bar->SetValue(maxHp > 0.0f ? hp / maxHp : 0.0f);
  // Rounded up, so 0.2 health reads 1 rather than 0.
  if (Engine::Label* text = healthText.Get()) text->SetText(fmt::format("{0}", int(std::ceil(hp))));
  if (!showOnHit) return;
  SetShown(true);
  // Stops the previous hide timer, so a new hit restarts the full delay.
  Engine::Routines::StopAll(*this);
  Toolbox::RoutineExtensions::WaitForSeconds(*this, delayBeforeHide, [this] { SetShown(false); });
}

void HealthSliderBar::Clear() {
  if (!_unitHp) return;
  const bool unitGone = _unitLife && !*_unitLife;
  _unitLife.reset();
  // The events went with the unit, so there is nothing left to unsubscribe from.
  if (unitGone) {
    _unitHp = nullptr;
    return;
  }
  _unitHp->OnHpChanged().Unsubscribe(_changedToken);
  _unitHp->OnHpInitialized().Unsubscribe(_initializedToken);
  _unitHp->OnBeforeDead().Unsubscribe(_deadToken);
  _changedToken = _initializedToken = _deadToken = 0;
  _unitHp = nullptr;
}

void HealthSliderBar::SetShown(bool shown) {
  if (GetGameObject().ActiveSelf() != shown) GetGameObject().SetActive(shown);
}

} // namespace Kiv::UI
