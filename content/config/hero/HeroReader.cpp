/*
 * Reads the hero's movement values, stats and upgrades, then the jetpack hum into a settings
 * object of its own. Both objects are registered as "hero" and are told apart by their type.
 * Absent numeric fields keep the defaults the objects were created with.
 */
#include "content/config/hero/HeroReader.h"

#include "content/config/upgrades/ProviderReader.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/hero/JetpackSettings.h"
#include "gameplay/stats/HeroStat.h"

namespace Content {

using Kiv::Config::ConfigReader;
using Kiv::Config::Range;

void ReadHero(const ConfigReader& r, Kiv::Config::ConfigRegistry& registry) {
  Gameplay::HeroData& hero = registry.Emplace<Gameplay::HeroData>("hero");
  hero.baseMovementForce = r.Field("BaseMovementForce", hero.baseMovementForce, Range<float>::Between(0.0f, 1000.0f));
  // The minimum keeps the mass above zero, while a force of 0 is allowed.
  hero.baseMass = r.Field("BaseMass", hero.baseMass, Range<float>::Between(0.01f, 1000.0f));
  Gameplay::Stats::HeroStat owner;
  hero.baseStats = ReadBaseStats(r, registry, owner, "hero");
  // Takes the base stats read on the line before, so the two calls can't be swapped.
  hero.upgrades = ReadUpgrades(r, registry, hero.baseStats, owner, "hero");
  registry.AddPart("hero", hero.upgradeType);

  const ConfigReader jet = r.Child("jetpack");
  auto& s = registry.Emplace<Gameplay::JetpackSettings>("hero");
  const auto pitch = Range<float>::Between(0.0f, 3.0f);
  const auto volume = Range<float>::Between(0.0f, 1.0f);
  s.idlePitch = jet.Field("idlePitch", s.idlePitch, pitch);
  s.idleVolume = jet.Field("idleVolume", s.idleVolume, volume);
  s.maxMovePitch = jet.Field("maxMovePitch", s.maxMovePitch, pitch);
  s.pitchChangeSpeed = jet.Field("pitchChangeSpeed", s.pitchChangeSpeed, Range<float>::Between(0.0f, 100.0f));
  // Kept above zero, unlike the pitch change speed.
  s.maxVelocity = jet.Field("maxVelocity", s.maxVelocity, Range<float>::Between(0.01f, 100.0f));
  s.maxVolume = jet.Field("maxVolume", s.maxVolume, volume);
}

} // namespace Content
