#include "autoplay/RunWatcher.h"

#include "autoplay/AutoplaySummary.h"
#include "engine/core/Time.h"
#include "frame/Injector.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/objectives/ObjectiveManager.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "gameplay/waves/WaveManager.h"

#include <algorithm>

namespace Autoplay {

RunWatcher::RunWatcher(AutoplaySummary& summary) : _summary(summary), _wavesBefore(summary.wavesCompleted) {}

bool RunWatcher::FindScene(Kiv::Injection::Injector& injector) {
  // Bound lookups, not scene scans: outside a run this runs every frame.
  // Both or neither: Update reads them once the camp is known.
  auto* enemies = injector.Get<Gameplay::EnemyManager>();
  auto* camp = injector.Get<Gameplay::CampHealthController>();
  if (!enemies || !camp) return false;
  _injector = &injector;
  _enemies = enemies;
  _camp = camp;
  _createdToken = _enemies->OnCreated.Subscribe(
      [this](Gameplay::EnemyController& enemy, const Gameplay::EnemyData&) { Watch(enemy); });
  _destroyedToken = _enemies->OnDestroyed.Subscribe([this](Gameplay::EnemyController& enemy) {
    auto it = _struck.find(&enemy);
    if (it == _struck.end() || it->second.frame != Engine::Time::FrameCount()) ++_summary.enemiesKilled;
  });
  _upgrades = injector.Get<Gameplay::Upgrades::UpgradeManager>();
  if (_upgrades)
    _upgradedToken = _upgrades->OnUpgraded().Subscribe([this](const auto&, int) { ++_summary.upgradesBought; });
  return true;
}

void RunWatcher::Watch(Gameplay::EnemyController& enemy) {
  if (_struck.contains(&enemy)) return;
  Struck& struck = _struck[&enemy];
  struck.enemy = &enemy;
  struck.token = enemy.OnAttack.Subscribe([this, &enemy] { _struck[&enemy].frame = Engine::Time::FrameCount(); });
}

void RunWatcher::Update(Kiv::Injection::Injector& injector) {
  if (auto* objective = injector.Get<Gameplay::ObjectiveManager>())
    _summary.objectiveProgress = objective->GetNormalizedProgress();
  if (!_camp && !FindScene(injector)) return;
  if (!_waves) _waves = injector.Get<Gameplay::WaveManager>();
  if (_waves) _summary.wavesCompleted = _wavesBefore + _waves->WaveCompleteCount();
  const float max = _camp->MaxHp();
  // The lowest share any run's camp fell to: a fallen camp still shows once the next run starts.
  _summary.campHp = std::min(_summary.campHp, max > 0.0f ? static_cast<double>(_camp->Hp() / max) : 0.0);
}

RunWatcher::~RunWatcher() {
  // Usually dropped while the scene stands; at a shutdown the scene may be gone first, so only
  // what is still alive is let go: objects through their handles, the upgrade manager while the
  // scene's context still has it bound.
  for (auto& [enemy, struck] : _struck)
    if (struck.enemy) struck.enemy->OnAttack.Unsubscribe(struck.token);
  if (_enemies) {
    _enemies->OnCreated.Unsubscribe(_createdToken);
    _enemies->OnDestroyed.Unsubscribe(_destroyedToken);
  }
  if (_upgrades && _injector && _injector->Get<Gameplay::Upgrades::UpgradeManager>() == _upgrades)
    _upgrades->OnUpgraded().Unsubscribe(_upgradedToken);
}

} // namespace Autoplay
