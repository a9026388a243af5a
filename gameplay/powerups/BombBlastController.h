#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Gameplay::PowerUps {

// The volume of a bomb's blast, a trigger: every tile it overlaps takes a hit of its whole
// remaining HP, so it breaks whatever its HP. The rock a break uncovers inside the volume
// meets it at the next physics step and breaks too, so a blast opens its whole radius; it
// completes at the first step that meets no new tile. One that touches no tile at all
// completes after its own lifetime, so no blast lingers.
class BombBlastController final : public Engine::Component {
public:
  // Editor-set: seconds of game time a blast without a tile contact waits. Longer than a few
  // physics steps, so the volume is in the world before it gives up.
  float lifetime = 0.15f;

  Engine::Event<> OnExplosionComplete;

  int32_t TilesBroken() const { return _tilesBroken; }

  void OnEnable() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  // Runs before each physics step: the previous step's contacts decide whether it goes on.
  void FixedUpdate() override;

private:
  void Complete();

  double _placedAt = 0.0;
  int32_t _tilesBroken = 0;
  int32_t _stepContacts = 0;
  bool _completed = false;
};

} // namespace Gameplay::PowerUps
