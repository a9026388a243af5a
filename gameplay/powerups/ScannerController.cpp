/*
 * Finds hidden deposits by testing the cells around the volume against a growing disc. Sweep
 * forgets earlier finds and tweens the local scale, which LateUpdate reads back as the radius.
 */
#include "gameplay/powerups/ScannerController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/tiles/TileManager.h"

#include <algorithm>
#include <cmath>

namespace Gameplay::PowerUps {

namespace {
constexpr size_t ReservedDetections = 256;
}

void ScannerController::Awake() { _detected.reserve(ReservedDetections); }

void ScannerController::Sweep(float maxDistance, float duration) {
  // Stopped first, so an earlier sweep cannot go on scaling the volume against the new one.
  _sweep.Kill();
  _detected.clear();
  GetGameObject().SetActive(true);
  GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
  _sweep = Engine::Tweens::Scale(GetTransform(), {maxDistance, maxDistance, 1.0f}, duration)
               .SetEase(Engine::Ease::InOutQuad)
               .OnComplete([this] { GetGameObject().SetActive(false); });
}

bool ScannerController::IsHiddenDeposit(IntVec2 cell) const {
  if (!_tileResourceMap || !_tileResourceMap->Contains(cell)) return false;
  // Without a tile manager, any deposit on the map counts as hidden.
  return !_tileManager || (!_tileManager->IsRevealed(cell) && !_tileManager->IsRemoved(cell));
}

void ScannerController::LateUpdate() {
  const float radius = GetTransform().LocalScale().x;
  if (radius <= 0.0f) return;
  const glm::vec3 centre = GetTransform().Position();
  // Rounded up so cells at the rim are not missed: a radius of 2.3 gives a reach of 3, a square of
  // 7 by 7 cells that the distance test then trims.
  const int32_t reach = static_cast<int32_t>(std::ceil(radius));
  const IntVec2 origin = IntVec2::ToIntVec2(centre);
  for (int32_t dy = -reach; dy <= reach; ++dy)
    for (int32_t dx = -reach; dx <= reach; ++dx) {
      const IntVec2 cell{origin.x + dx, origin.y + dy};
      const glm::vec3 at = cell.ToVector3();
      const float ox = at.x - centre.x;
      const float oy = at.y - centre.y;
      if (ox * ox + oy * oy > radius * radius || !IsHiddenDeposit(cell)) continue;
      // The linear search comes last, so only hidden deposits inside the disc pay for it.
      if (std::ranges::find(_detected, cell) != _detected.end()) continue;
      _detected.push_back(cell);
      OnDetected.Raise(at);
    }
}

} // namespace Gameplay::PowerUps
