#include "content/run/DigStartup.h"

#include "gameplay/cave/MapData.h"

#include "engine/core/Log.h"
#include "frame/InjectionContainer.h"
#include "gameplay/cave/IMapGenerator.h"
#include "gameplay/cave/MapGenInfo.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/HeroStat.h"
#include "gameplay/stats/StatManager.h"
#include "gameplay/stats/StatValue.h"

namespace Content {

void DigStartup::Awake() {
  auto& injector = Kiv::Injection::InjectionContainer::Instance().Injector();
  auto* generator = injector.Get<Gameplay::IMapGenerator>();
  auto* stats = injector.Get<Gameplay::Stats::StatManager>();
  auto* hero = injector.Get<Gameplay::Stats::HeroStat>();
  auto* heroBase = injector.Get<Gameplay::Stats::IBaseStat>(Gameplay::InjectConstant::Hero);
  if (!generator || !stats || !hero) throw std::logic_error("DigStartup needs the gameplay context's bindings");

  if (heroBase)
    for (const auto& base : heroBase->BaseStats()) {
      stats->RegisterStatOwner(*base.Stat, static_cast<Gameplay::Stats::ICarrySizeStatOwner&>(*hero));
      stats->Set(*base.Stat, base.Value);
    }

  Gameplay::MapGenInfo info;
  info.MaxWidth = width;
  info.MaxHeight = height;
  if (auto* gameInfo = injector.Get<Gameplay::GameInfo>(); gameInfo && gameInfo->mapData) {
    info.MaxWidth = gameInfo->mapData->Width();
    info.MaxHeight = gameInfo->mapData->Height();
  }
  info.ForcedResources = forcedResources;
  generator->Generate(info);
  Engine::Log::Info("Cave generated: {}x{}", info.MaxWidth, info.MaxHeight);
}

} // namespace Content
