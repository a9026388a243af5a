#pragma once
#include "engine/core/Component.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/run/InjectConstant.h"

#include <vector>

namespace Gameplay {
class IMapGenerator;
struct GameInfo;
namespace Stats {
class StatManager;
class HeroStat;
class IBaseStat;
} // namespace Stats
} // namespace Gameplay

namespace Content {

// Stands in for the run driver until it lands: as soon as the gameplay context's bindings
// reach it (when created, before the tile manager starts), it generates the run's cave and
// sets the hero's base stats.
class DigStartup final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(DigStartup);

public:
  // The cave's size when the run names no chapter's.
  Gameplay::Data::MapData mapSize;
  // Cells that must hold a deposit: the first find is a few seconds of digging away.
  std::vector<Gameplay::IntVec2> forcedResources{{0, -2}};

  void OnReady() override;

private:
  Gameplay::IMapGenerator* _generator = nullptr;
  Gameplay::Stats::StatManager* _stats = nullptr;
  Gameplay::Stats::HeroStat* _hero = nullptr;
  Gameplay::Stats::IBaseStat* _heroBase = nullptr;
  Gameplay::GameInfo* _gameInfo = nullptr;
};
KIV_INJECT_POINTS(DigStartup, void, KIV_INJECT(_generator), KIV_INJECT(_stats), KIV_INJECT(_hero),
                  KIV_INJECT(_heroBase, Gameplay::InjectConstant::Hero), KIV_INJECT(_gameInfo));

} // namespace Content
