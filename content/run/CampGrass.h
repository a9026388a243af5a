#pragma once
#include "content/run/CampBounds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"

#include <array>

namespace Engine {
class GameObject;
}
namespace Gameplay {
class TileManager;
}

namespace Content {

// The grass on the ground row under the camp, one tuft per cell, so that a cell drilled open
// from below or above shows as the hole it is.
class CampGrass final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(CampGrass);

public:
  static constexpr int Columns = CampMaxX - CampMinX + 1;

  // Editor-set: the tuft over each column from CampMinX, null over the shaft.
  std::array<Engine::GameObject*, Columns> tufts{};

  void OnReady() override;
  void OnDestroy() override;

private:
  Gameplay::TileManager* _tileManager = nullptr;
  Engine::Handle<Gameplay::TileManager> _tiles;
  Engine::EventToken _brokenToken = 0;
};
KIV_INJECT_POINTS(CampGrass, void, KIV_INJECT(_tileManager));

// The grass under the camp, with the open shaft above the start cell left bare.
void BuildCampGrass();

} // namespace Content
