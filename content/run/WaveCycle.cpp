/*
 * Assembles the wave cycle on one object. The defend zone is built first because the cues borrow
 * its pulse animation; manager and cues are then wired while their object is still inactive.
 */
#include "content/run/WaveCycle.h"

#include "content/run/DefendZone.h"
#include "content/run/MusicLoop.h"
#include "content/run/WaveCues.h"
#include "content/run/WaveSounds.h"
#include "engine/core/GameObject.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/waves/DefendAreaController.h"
#include "gameplay/waves/WaveManager.h"

namespace Content {

void BuildWaveCycle() {
  Gameplay::DefendAreaController& zone = BuildDefendZone();
  Engine::GameObject* go = Engine::GameObject::Create("WaveManager", nullptr, false);
  auto* waves = go->AddComponent<Gameplay::WaveManager>();
  waves->musicAudioData = &WaveMusic();
  auto* cues = go->AddComponent<WaveCues>();
  cues->warningSfx = &WaveWarningSound();
  cues->zonePulse = zone.pulseAnimation;
  cues->calmMusic = &RunMusic();
  go->AddComponent<Kiv::Injection::AutoBinder>()->Add(waves);
  auto* injector = go->AddComponent<Kiv::Injection::AutoInjector>();
  injector->Add(waves);
  injector->Add(cues);
  // Activated last, when the sounds are set and the binder and injector already hold their
  // targets.
  go->SetActive(true);
}

} // namespace Content
