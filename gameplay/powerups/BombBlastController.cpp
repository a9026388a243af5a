/*
 * Breaks the tiles a trigger volume touches and tells from the contact counts when the blast is
 * over. OnTriggerEnter counts, FixedUpdate reads and clears the count of the step before, and
 * OnEnable resets it all for reuse.
 */
#include "gameplay/powerups/BombBlastController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "gameplay/tiles/TileController.h"

namespace Gameplay::PowerUps {

void BombBlastController::OnEnable() {
  _placedAt = Engine::Time::TimeSinceStart();
  _tilesBroken = 0;
  _stepContacts = 0;
  _completed = false;
}

void BombBlastController::OnTriggerEnter(Engine::Collider& other) {
  if (_completed) return;
  Engine::Transform* root = other.GetTransform().Root();
  auto* tile = root ? root->GetGameObject().GetComponent<TileController>() : nullptr;
  if (!tile) return;
  ++_tilesBroken;
  ++_stepContacts;
  tile->ApplyDamage(tile->Hp());
}

void BombBlastController::FixedUpdate() {
  if (_completed) return;
  const bool metNone = _stepContacts == 0;
  // With 5, 2 and 0 contacts in successive steps, the blast completes at the check after the
  // third, with 7 tiles broken.
  _stepContacts = 0;
  if (!metNone) return;
  if (_tilesBroken > 0 || Engine::Time::TimeSinceStart() - _placedAt >= static_cast<double>(lifetime)) Complete();
}

void BombBlastController::Complete() {
  // Set before the event, so contacts arriving during or after it are ignored.
  _completed = true;
  OnExplosionComplete.Raise();
}

} // namespace Gameplay::PowerUps
