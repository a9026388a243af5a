#include "gameplay/combat/CollisionRegister.h"

#include "engine/core/GameObject.h"
#include "gameplay/combat/DamageCollisionManager.h"

#include <stdexcept>

namespace Gameplay {

// Enabled before the scene's injection has run, it checks once a frame until the manager is in.
void CollisionRegister::OnEnable() {
  if (!body) throw std::logic_error("CollisionRegister on '" + GetGameObject().Name() + "' has no body");
  _waitForManager = Engine::Routines::Start(*this, [this] {
    if (!_damageCollisionManager) return false;
    _damageCollisionManager->Register(*body);
    _registered = true;
    _waitForManager = 0;
    return true;
  });
}

void CollisionRegister::OnDisable() {
  Engine::Routines::Stop(_waitForManager);
  _waitForManager = 0;
  if (_registered) _damageCollisionManager->Unregister(*body);
  _registered = false;
}

} // namespace Gameplay
