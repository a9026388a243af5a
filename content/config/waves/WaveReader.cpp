/*
 * Reads the general wave timing and enemy count, then the waves one by one. Each wave is built as
 * a local value, with its pause limits checked against each other and its enemy table filled,
 * before it is added to the configuration. Enemy kinds are held as pointers into the registry, so
 * they have to be registered before this runs.
 */
#include "content/config/waves/WaveReader.h"

#include "gameplay/enemies/EnemyData.h"
#include "gameplay/waves/WaveConfigData.h"

#include <fmt/format.h>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

// A wave draws from its table with no fallback: every entry is an enemy kind.
void ReadEnemyTable(const ConfigReader& w, const ConfigRegistry& registry, Gameplay::WaveData& wave) {
  for (const ConfigReader& item : w.Items("enemyTable")) {
    Kiv::Data::LootTableItemData<Gameplay::EnemyData> entry;
    // Weights are whole numbers and required, so no entry gets a share by default.
    entry.weight = item.Required<int>("weight", Range<int>::Between(0, 1000000));
    entry.lootData.lootType = &registry.Resolve<Gameplay::EnemyData>(item, "enemy");
    wave.EnemyTable.items.push_back(entry);
  }
  // Tested after the loop, so a table without entries fails on the wave it belongs to.
  if (wave.EnemyTable.items.empty()) w.Fail("enemyTable", "a list of at least one enemy kind");
}

Gameplay::WaveData ReadWave(const ConfigReader& w, const ConfigRegistry& registry) {
  Gameplay::WaveData wave;
  const auto pause = Range<float>::Between(0.0f, 600.0f);
  wave.MinIntervalTime = w.Field("minIntervalTime", wave.MinIntervalTime, pause);
  wave.MaxIntervalTime = w.Field("maxIntervalTime", wave.MaxIntervalTime, pause);
  // Equal values pass and give a fixed pause. The check also covers defaults: a minimum set above
  // the default maximum fails unless the maximum is raised with it.
  if (wave.MaxIntervalTime < wave.MinIntervalTime)
    w.Fail("maxIntervalTime", fmt::format("at least minIntervalTime ({})", wave.MinIntervalTime));
  ReadEnemyTable(w, registry, wave);
  return wave;
}
} // namespace

void ReadWaves(const ConfigReader& r, ConfigRegistry& registry) {
  auto& config = registry.Emplace<Gameplay::WaveConfigData>("waves");
  config.waveInterval = r.Field("waveInterval", config.waveInterval, Range<float>::Between(0.0f, 3600.0f));
  config.waveStartDelay = r.Field("waveStartDelay", config.waveStartDelay, Range<int>::Between(0, 600));
  config.waveWarningTime = r.Field("waveWarningTime", config.waveWarningTime, Range<int>::Between(0, 3600));
  config.forceWaveEnabled = r.Field("forceWaveEnabled", config.forceWaveEnabled);
  const ConfigReader count = r.Child("enemyCount");
  config.enemyCount.BaseValue =
      count.Field("BaseValue", config.enemyCount.BaseValue, Range<float>::Between(0.0f, 1000.0f));
  config.enemyCount.Coeff = count.Field("Coeff", config.enemyCount.Coeff, Range<float>::Between(0.0f, 10.0f));
  // The list may grow without a reserve, since nothing here keeps a pointer to a single wave.
  for (const ConfigReader& w : r.Items("waves")) config.waves.push_back(ReadWave(w, registry));
  if (config.waves.empty()) r.Fail("waves", "a list of at least one wave");
}

} // namespace Content
