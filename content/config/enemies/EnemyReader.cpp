/*
 * Registers the enemies' projectile settings, then one EnemyData for each listed kind. ReadKind
 * checks the name and the template against the kinds registered so far, so in a clash it is the
 * later entry that fails.
 */
#include "content/config/enemies/EnemyReader.h"

#include "content/config/combat/WeaponReader.h"
#include "content/templates/enemies/EnemyNames.h"
#include "gameplay/combat/ProjectileSettings.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/waves/SpawnAreaType.h"

#include <algorithm>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

void ReadKind(const ConfigReader& k, ConfigRegistry& registry) {
  const auto name = k.Required<std::string>("name");
  if (registry.Find<Gameplay::EnemyData>(name)) k.Fail("name", "a name not used before");
  const auto enemyTemplate = k.Required<std::string>("template");
  // Called only for its check: the result is dropped and the template is stored as a string. The
  // EnemyTemplateName entries must therefore be registered before the enemies are read.
  registry.Resolve<EnemyTemplateName>(k, "template");
  // The scan comes before this kind is added, so it compares with earlier kinds only. Run after
  // the fields are set, it would find the new kind itself and reject every entry.
  const auto kinds = registry.All<Gameplay::EnemyData>();
  if (std::ranges::any_of(kinds, [&](const Gameplay::EnemyData* d) { return d->enemyTemplate == enemyTemplate; }))
    k.Fail("template", "a template no other kind uses");
  Gameplay::EnemyData& d = registry.Emplace<Gameplay::EnemyData>(name);
  d.name = name;
  d.enemyTemplate = enemyTemplate;
  // Health must be above zero, whereas attack power, speed and the timings below may be 0.
  d.baseHp = k.Field("baseHp", d.baseHp, Range<float>::Between(0.01f, 100000.0f));
  d.baseAttackPower = k.Field("baseAttackPower", d.baseAttackPower, Range<float>::Between(0.0f, 100000.0f));
  d.spawnAreaType = registry.ResolveOptional<Gameplay::SpawnAreaType>(k, "spawnArea");
  d.speed = k.Field("speed", d.speed, Range<float>::Between(0.0f, 100.0f));
  d.hitCooldownDuration = k.Field("hitCooldownDuration", d.hitCooldownDuration, Range<float>::Between(0.0f, 60.0f));
  d.attackInterval = k.Field("attackInterval", d.attackInterval, Range<float>::Between(0.0f, 60.0f));
  d.delayBeforeMove = k.Field("delayBeforeMove", d.delayBeforeMove, Range<float>::Between(0.0f, 60.0f));
  d.delayBeforeAttack = k.Field("delayBeforeAttack", d.delayBeforeAttack, Range<float>::Between(0.0f, 60.0f));
}
} // namespace

void ReadEnemies(const ConfigReader& r, ConfigRegistry& registry) {
  ReadProjectile(r.Child("projectile"), registry.Emplace<Gameplay::ProjectileSettings>("enemyProjectile"));
  for (const ConfigReader& k : r.Items("kinds")) ReadKind(k, registry);
}

} // namespace Content
