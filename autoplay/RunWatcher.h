#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <unordered_map>

namespace Gameplay {
class CampHealthController;
class EnemyController;
class EnemyManager;
class WaveManager;
namespace Upgrades {
class UpgradeManager;
}
} // namespace Gameplay
namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

struct AutoplaySummary;

// Keeps the summary's account of a run: its objective's progress and its fight (waves
// completed, enemies the turret killed, the camp's health and the upgrades bought). It only watches, so a dig-only bot
// reports the same figures as one that defends.
class RunWatcher {
public:
  explicit RunWatcher(AutoplaySummary& summary);
  ~RunWatcher();
  RunWatcher(const RunWatcher&) = delete;
  RunWatcher& operator=(const RunWatcher&) = delete;

  void Update(Kiv::Injection::Injector& injector);

private:
  bool FindScene(Kiv::Injection::Injector& injector);
  void Watch(Gameplay::EnemyController& enemy);

  AutoplaySummary& _summary;
  Kiv::Injection::Injector* _injector = nullptr;
  Engine::Handle<Gameplay::WaveManager> _waves;
  Engine::Handle<Gameplay::EnemyManager> _enemies;
  Engine::Handle<Gameplay::CampHealthController> _camp;
  Gameplay::Upgrades::UpgradeManager* _upgrades = nullptr;
  Engine::EventToken _createdToken = 0;
  Engine::EventToken _destroyedToken = 0;
  Engine::EventToken _upgradedToken = 0;
  int32_t _wavesBefore = 0;
  // The frame each enemy last struck the camp: one that dies in that frame fell on the camp (a
  // kamikaze) and was not killed. Keyed by pooled instance, so a warm run adds no entries.
  struct Struck {
    Engine::Handle<Gameplay::EnemyController> enemy;
    uint64_t frame = 0;
    Engine::EventToken token = 0;
  };
  std::unordered_map<Gameplay::EnemyController*, Struck> _struck;
};

} // namespace Autoplay
