/*
 * Fills the camp in the order its parts depend on each other: base stats, then the upgrades, which
 * take those stats as input, then the repair. The camp is registered before its fields are read,
 * so everything is written straight into the registered object.
 */
#include "content/config/camp/CampReader.h"

#include "content/config/upgrades/ProviderReader.h"
#include "gameplay/camp/CampData.h"
#include "gameplay/stats/CampStat.h"
#include "lib/currency/CurrencyData.h"

#include <string>

namespace Content {

void ReadCamp(const Kiv::Config::ConfigReader& r, Kiv::Config::ConfigRegistry& registry) {
  Gameplay::CampData& camp = registry.Emplace<Gameplay::CampData>("camp");
  Gameplay::Stats::CampStat owner;
  camp.baseStats = ReadBaseStats(r, registry, owner, "camp");
  camp.upgrades = ReadUpgrades(r, registry, camp.baseStats, owner, "camp");
  registry.AddPart("camp", camp.upgradeType);

  const Kiv::Config::ConfigReader repair = r.Child("repair");
  camp.repairCost = repair.Field("cost", camp.repairCost, Kiv::Config::Range<float>::Between(0.0f, 1e6f));
  // Kept as a pointer into the registry. Without the field, "copper" is looked up like a written
  // name.
  camp.repairCurrency = &registry.Resolve<Kiv::Currency::CurrencyData>(repair, "currency",
                                                                       repair.Field<std::string>("currency", "copper"));
  // A repair that heals nothing would take the currency for nothing.
  camp.repairValue = repair.Field("value", camp.repairValue, Kiv::Config::Range<float>::Between(0.01f, 1e6f));
}

} // namespace Content
