#pragma once
#include "engine/core/Event.h"

namespace Kiv::UI {

// What a health bar reads from a damageable unit. The game's unit interface derives from it
// (or adapts to it), so the UI library needs no game types.
class IUnitHealth {
public:
  virtual ~IUnitHealth() = default;
  virtual Engine::Event<>& OnHpChanged() = 0;
  virtual Engine::Event<>& OnHpInitialized() = 0;
  virtual Engine::Event<>& OnBeforeDead() = 0;
  virtual float Hp() const = 0;
  virtual float MaxHp() const = 0;
};

} // namespace Kiv::UI
