#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameInfo.h"
#include "gameplay/waves/SpawnAreaManager.h"
#include "gameplay/waves/WaveConfigData.h"
#include "gameplay/waves/WaveManager.h"
#include "tests/support/ModeFixture.h"

#include <cmath>
#include <vector>

namespace WaveTests {

// The wave cycle on the real enemy manager and mode switch, with two small enemy kinds that
// stand where they are made. The tuning starts as: a 10 s interval whose last 3 s warn, a 2 s
// start delay, waves of 3 × 1.5^k enemies half a second apart, all walkers.
class WaveTest : public RunTests::ModeTest {
protected:
  void SetUp() override {
    ModeTest::SetUp();
    Engine::Random::Seed(7);
    for (const char* name : {"TestWalker", "TestFlier"})
      Engine::Templates::Register(name,
                                  [](Engine::GameObject& root) { root.AddComponent<Gameplay::EnemyController>(); });
    walker.name = "Walker";
    walker.enemyTemplate = "TestWalker";
    walker.baseHp = 10.0f;
    flier.name = "Flier";
    flier.enemyTemplate = "TestFlier";
    flier.baseHp = 20.0f;

    config.waveInterval = 10.0f;
    config.waveWarningTime = 3;
    config.waveStartDelay = 2;
    config.forceWaveEnabled = true;
    config.enemyCount = {3.0f, 1.5f};
    config.waves = {Wave(walker)};
    Injector().Bind<Gameplay::IWaveConfigData>(&config);
    Injector().Bind(&gameInfo);

    Engine::GameObject* go = Engine::GameObject::Create("Enemies");
    spawnAreas = go->AddComponent<Gameplay::SpawnAreaManager>();
    Injector().Bind(spawnAreas);
    enemies = go->AddComponent<Gameplay::EnemyManager>();
    Injector().Inject(enemies);
    Injector().Bind(enemies);
    enemies->OnCreated.Subscribe([this](Gameplay::EnemyController&, const Gameplay::EnemyData& kind) {
      created.push_back({waves ? waves->WaveCompleteCount() : -1, &kind});
    });

    Manager().Change(Gameplay::GameMode::Dig);
    Frames(BlendFrames + 2);
    Injector().Bind(&Manager());

    Engine::GameObject* wavesObject = Engine::GameObject::Create("WaveManager");
    waves = wavesObject->AddComponent<Gameplay::WaveManager>();
    alert = Engine::GameObject::Create("Alert");
    waves->alertWall = alert;
    Injector().Inject(waves);
    Injector().Bind(waves);
  }

  static Gameplay::WaveData Wave(const Gameplay::EnemyData& kind, float pause = 0.5f) {
    Gameplay::WaveData wave;
    wave.EnemyTable.items = {{1, {&kind, 1}}};
    wave.MinIntervalTime = wave.MaxIntervalTime = pause;
    return wave;
  }
  static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
  void KillAll() {
    while (enemies->EnemyCount() > 0)
      enemies->ActiveEnemies().front()->ApplyDamage(Gameplay::DamageInfo{nullptr, 1.0e6f});
  }
  // Frames, killing every enemy as it comes, until count waves are complete (at most limit s).
  void ClearWaves(int count, float limit = 600.0f) {
    for (int frame = 0; waves->WaveCompleteCount() < count && frame < limit * 60.0f; ++frame) {
      KillAll();
      Frames(1);
    }
  }
  std::vector<int> CreatedPerWave(int count) const {
    std::vector<int> perWave(static_cast<size_t>(count), 0);
    for (const Created& c : created)
      if (c.Wave >= 0 && c.Wave < count) ++perWave[static_cast<size_t>(c.Wave)];
    return perWave;
  }

  struct Created {
    int Wave; // waves completed when it was made
    const Gameplay::EnemyData* Kind;
  };

  Gameplay::EnemyData walker;
  Gameplay::EnemyData flier;
  Gameplay::WaveConfigData config;
  Gameplay::GameInfo gameInfo;
  Gameplay::SpawnAreaManager* spawnAreas = nullptr;
  Gameplay::EnemyManager* enemies = nullptr;
  Gameplay::WaveManager* waves = nullptr;
  Engine::GameObject* alert = nullptr;
  std::vector<Created> created;
};

} // namespace WaveTests
