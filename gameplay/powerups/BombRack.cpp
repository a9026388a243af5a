/*
 * Takes a bomb from drop to finished blast through two pools. The bomb's OnExplode swaps it for a
 * blast at the same spot, and the blast's OnExplosionComplete returns it and reports its broken
 * tiles to the manager. Update destroys the whole object once both pools have nothing out and no
 * PowerUpController is left on it.
 */
#include "gameplay/powerups/BombRack.h"

#include "engine/core/GameObject.h"
#include "gameplay/powerups/PowerUpController.h"
#include "gameplay/powerups/PowerUpManager.h"

#include <algorithm>

namespace Gameplay::PowerUps {

namespace {
constexpr size_t ReservedInstances = 16;
}

void BombRack::Awake() {
  _wired.reserve(ReservedInstances);
  if (prewarm <= 0) return;
  if (bombTemplate) _boomPool.Prewarm(*bombTemplate, static_cast<size_t>(prewarm));
  if (bombBlastTemplate) _blastPool.Prewarm(*bombBlastTemplate, static_cast<size_t>(prewarm));
}

void BombRack::Update() {
  if (BombsOut() == 0 && BlastsOut() == 0 && !GetGameObject().GetComponent<PowerUpController>())
    Engine::GameObject::Destroy(&GetGameObject());
}

void BombRack::OnDestroy() {
  _boomPool.Clear();
  _blastPool.Clear();
}

bool BombRack::Wire(const Engine::Component& instance) {
  // Subscriptions stay on a pooled instance, so subscribing at each hand-out would run the handler
  // twice on its second use.
  if (std::ranges::find(_wired, &instance) != _wired.end()) return false;
  _wired.push_back(&instance);
  return true;
}

BombController& BombRack::Drop(const glm::vec3& position) {
  BombController* bomb = _boomPool.Get(*bombTemplate);
  bomb->GetTransform().SetPosition(position);
  if (Wire(*bomb)) bomb->OnExplode.Subscribe([this, bomb] { Explode(*bomb); });
  return *bomb;
}

void BombRack::Explode(BombController& bomb) {
  // Read before the bomb goes back to the pool, where its position no longer belongs to this drop.
  const glm::vec3 at = bomb.GetTransform().Position();
  _boomPool.Put(&bomb);
  if (!bombBlastTemplate) return;
  BombBlastController* blast = _blastPool.Get(*bombBlastTemplate);
  blast->GetTransform().SetPosition(at);
  if (Wire(*blast)) blast->OnExplosionComplete.Subscribe([this, blast] { Complete(*blast); });
}

void BombRack::Complete(BombBlastController& blast) {
  // Also read before the return, since the blast's OnEnable zeroes the count when it is reused.
  const int32_t broken = blast.TilesBroken();
  _blastPool.Put(&blast);
  if (_powerUpManager) _powerUpManager->OnTilesBlasted.Raise(broken);
}

} // namespace Gameplay::PowerUps
