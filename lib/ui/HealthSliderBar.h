#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Kiv::UI {

class IUnitHealth;

// One unit's health as a slider and a number, optionally shown only for a while after each
// change. The subscription ends on the unit's OnBeforeDead, with the bar, or (for units that
// are engine objects) with the unit; other units must outlive the bar or call Clear.
class HealthSliderBar : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::Slider> slider;
  Engine::Handle<Engine::Label> healthText; // optional
  bool showOnHit = false;
  float delayBeforeHide = 2.0f; // seconds of game time

  ~HealthSliderBar() override;

  void Initialize(IUnitHealth& unit);
  void Refresh();
  void Clear();

private:
  void SetShown(bool shown);

  IUnitHealth* _unitHp = nullptr;
  // Set when the unit is an engine object, whose destruction then ends the subscription.
  std::shared_ptr<bool> _unitLife;
  Engine::EventToken _changedToken = 0;
  Engine::EventToken _initializedToken = 0;
  Engine::EventToken _deadToken = 0;
};

} // namespace Kiv::UI
