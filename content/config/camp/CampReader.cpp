#include "content/config/camp/CampReader.h"

#include "content/config/upgrades/ProviderReader.h"
#include "gameplay/camp/CampData.h"
#include "gameplay/stats/CampStat.h"

namespace Content {

void ReadCamp(const Kiv::Config::ConfigReader& r, Kiv::Config::ConfigRegistry& registry) {
  Gameplay::CampData& camp = registry.Emplace<Gameplay::CampData>("camp");
  Gameplay::Stats::CampStat owner;
  camp.baseStats = ReadBaseStats(r, registry, owner, "camp");
  camp.upgrades = ReadUpgrades(r, registry, camp.baseStats, owner, "camp");
  registry.AddPart("camp", camp.upgradeType);
}

} // namespace Content
