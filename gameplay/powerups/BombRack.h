#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"
#include "gameplay/powerups/BombBlastController.h"
#include "gameplay/powerups/BombController.h"
#include "lib/toolbox/TemplatePool.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Gameplay::PowerUps {

class PowerUpManager;

// The bombs and blasts of one bomb power-up, pooled: drops a bomb, swaps it for its blast when
// it goes off and takes the blast back once it completes. It sits beside the power-up on the
// same object, which stays when the last charge is used, so a bomb already dropped still goes
// off. Once the power-up is spent and nothing of it is out, the object goes.
class BombRack final : public Engine::Component {
  KIV_INJECTABLE(BombRack);

public:
  // Editor-set.
  const Engine::Template* bombTemplate = nullptr;
  const Engine::Template* bombBlastTemplate = nullptr;
  // Made when the rack is, so a use clones nothing in play.
  int32_t prewarm = 2;

  // A fresh bomb at position, its fuse burning.
  BombController& Drop(const glm::vec3& position);
  size_t BombsOut() const { return _boomPool.ActiveCount(); }
  size_t BlastsOut() const { return _blastPool.ActiveCount(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Explode(BombController& bomb);
  void Complete(BombBlastController& blast);
  bool Wire(const Engine::Component& instance);

  PowerUpManager* _powerUpManager = nullptr;
  Kiv::Toolbox::TemplatePool<BombController> _boomPool;
  Kiv::Toolbox::TemplatePool<BombBlastController> _blastPool;
  // Pooled instances are subscribed to once, when first handed out.
  std::vector<const Engine::Component*> _wired;
};

KIV_INJECT_POINTS(BombRack, void, KIV_INJECT(_powerUpManager));

} // namespace Gameplay::PowerUps
