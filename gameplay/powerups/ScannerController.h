#pragma once
#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Gameplay {
class TileManager;
class TileResourceMap;
} // namespace Gameplay

namespace Gameplay::PowerUps {

// The scanner's scan volume, a disc in the cave's plane whose radius is its local scale along x
// (flat, so what it shows keeps its depth): while a sweep grows it,
// every hidden cell it reaches that holds a deposit (neither live nor dug out) is detected
// once, at the cell's centre. It reads the cells themselves, so hidden rock needs no collider.
class ScannerController final : public Engine::Component {
  KIV_INJECTABLE(ScannerController);

public:
  // A hidden deposit at this cell centre.
  Engine::Event<glm::vec3> OnDetected;

  // Shows the volume at radius 0 and grows it to maxDistance over duration seconds (in-out
  // quadratic); it hides again at the end.
  void Sweep(float maxDistance, float duration);
  bool IsSweeping() const { return _sweep.IsActive(); }

  void Awake() override;
  void LateUpdate() override;

private:
  bool IsHiddenDeposit(IntVec2 cell) const;

  TileResourceMap* _tileResourceMap = nullptr;
  TileManager* _tileManager = nullptr;
  Engine::TweenHandle _sweep;
  // Cells detected in this sweep, so a moving volume marks each once.
  std::vector<IntVec2> _detected;
};

KIV_INJECT_POINTS(ScannerController, void, KIV_INJECT(_tileResourceMap), KIV_INJECT(_tileManager));

} // namespace Gameplay::PowerUps
