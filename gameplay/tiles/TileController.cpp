/*
 * Keeps a tile's hit points and announces each hit through events.
 */
#include "gameplay/tiles/TileController.h"

#include "engine/core/GameObject.h"

namespace Gameplay {

Engine::Transform& TileController::Container() const { return _container ? *_container : GetTransform(); }

void TileController::SetContainer(Engine::Transform* container) {
  _container = container;
  if (container) container->ReserveChildren(container->ChildCount() + 1);
}

void TileController::ApplyDamage(float amount) {
  _hp -= amount;
  _onDamaged.Raise();
  _onHpChanged.Raise();
  if (_hp <= 0.0f) {
    // OnBeforeDead comes first because the manager's OnDead handler returns the tile to its pool,
    // so listeners that need it in place must act here.
    _onBeforeDead.Raise();
    _onDead.Raise();
  }
}

void TileController::Initialize(float hp) {
  _hp = hp;
  _maxHp = hp;
}

} // namespace Gameplay
