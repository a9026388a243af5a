/*
 * Sets the hero's stats first and then generates the cave, in one pass over injected objects that
 * OnReady uses without null tests.
 */
#include "content/run/DigStartup.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/cave/IMapGenerator.h"
#include "gameplay/cave/MapGenInfo.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/StatValue.h"

namespace Content {

void DigStartup::OnReady() {
  for (const auto& base : _heroBase->BaseStats()) {
    // Registering comes before Set, so the stat has its owner when the value arrives. The cast
    // picks which of the hero's bases is registered.
    _stats->RegisterStatOwner(*base.Stat, static_cast<Gameplay::Stats::ICarrySizeStatOwner&>(*_hero));
    _stats->Set(*base.Stat, base.Value);
  }

  Gameplay::MapGenInfo info;
  const Gameplay::Data::MapData& size = _gameInfo->mapData ? *_gameInfo->mapData : mapSize;
  info.MaxWidth = size.Width();
  info.MaxHeight = size.Height();
  info.ForcedResources = forcedResources;
  // Kept in info so that the log below reports the very seed the generator was given.
  info.Seed = Engine::Random::NextCaveSeed();
  _generator->Generate(info);
  // The seed in the log lets a bug report rebuild the cave.
  Engine::Log::Info("Cave generated: {}x{}, seed {}", info.MaxWidth, info.MaxHeight, info.Seed);
}

} // namespace Content
