/*
 * Points the hero to the defend zone with pins that follow world objects. Start makes a target
 * object for the circling sign and one per dot, ties the pins to them and hides the signs; the
 * wave events then switch the signs, while Update moves the targets and clears the signs in
 * protect mode. Start has to run first, as it sets the hero's transform and the targets that
 * Update uses.
 */
#include "gameplay/hud/WaveWarningScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/waves/DefendAreaController.h"
#include "gameplay/waves/IWaveConfigData.h"
#include "gameplay/waves/WaveManager.h"
#include "lib/audio/AudioData.h"
#include "lib/ui/WorldTargetPin.h"

#include <cmath>
#include <glm/glm.hpp>

namespace Gameplay::UI {
namespace {
void Aim(Kiv::UI::WorldTargetPin* pin, Engine::Canvas* canvas, Engine::Transform& target, Engine::Camera* camera) {
  if (!pin) return;
  pin->SetCanvas(canvas);
  pin->SetTarget(&target);
  pin->SetCamera(camera);
}

// Called every frame, so it touches the object only when its state differs.
void SetShown(Kiv::UI::WorldTargetPin* pin, bool shown) {
  if (pin && pin->GetGameObject().ActiveSelf() != shown) pin->GetGameObject().SetActive(shown);
}
} // namespace

void WaveWarningScreen::Start() {
  _heroTransform = &_heroController->GetTransform();
  _waves = _waveManager;
  _startedToken = _waveManager->OnWaveStarted.Subscribe([this] { OnWaveStarted(); });
  _endedToken = _waveManager->OnWaveEnded.Subscribe([this] {
    ShowDefendSign(false);
    ShowOrbitingSign(false);
  });
  _target = Engine::GameObject::Create("WarningTarget");
  for (Engine::GameObject*& dot : _trailTargets) dot = Engine::GameObject::Create("WarningTrail");
  auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
  Aim(orbitingWarningSign.Get(), canvas, _target->GetTransform(), _camera);
  for (size_t i = 0; i < TrailDots; ++i) Aim(trail[i].Get(), canvas, _trailTargets[i]->GetTransform(), _camera);
  Aim(defendWarningSign.Get(), canvas, _defendAreaController->GetTransform(), _camera);
  ShowDefendSign(false);
  ShowOrbitingSign(false);
}

void WaveWarningScreen::OnWaveStarted() {
  // A wave that starts in protect mode brings no signs and no sound, and leaving that mode during
  // the wave does not bring the circling sign back.
  if (_gameModeManager->IsProtectMode()) return;
  ShowDefendSign(true);
  ShowOrbitingSign(true);
  if (warningSfx) warningSfx->Play();
}

void WaveWarningScreen::Update() {
  if (!_heroTransform) return;
  // The turret manned, the way is found: also a sign shown for an early start goes.
  if (_gameModeManager->IsProtectMode()) {
    ShowDefendSign(false);
    ShowOrbitingSign(false);
    return;
  }
  PlaceTargets();
  // The end of the warning alone does not hide the sign; that is left to protect mode or the
  // wave's end.
  if (_waveManager->IsWarning() && _waveConfigData->ForceWaveEnabled()) ShowDefendSign(true);
}

// The circling sign and the dots stand on the line from the hero towards the zone, in the
// cave's plane.
void WaveWarningScreen::PlaceTargets() {
  const glm::vec3 hero = _heroTransform->Position();
  const glm::vec2 toZone = glm::vec2(_defendAreaController->GetTransform().Position() - hero);
  const float length = glm::length(toZone);
  // With the hero right on the zone the division would be by zero; a zero direction puts the sign
  // and the dots on the hero instead.
  const glm::vec2 direction = length < 1e-5f ? glm::vec2(0.0f) : toZone / length;
  const auto at = [&](float reach) { return hero + glm::vec3(direction * reach, 0.0f); };
  _target->GetTransform().SetPosition(at(distance));
  // The dots split the way to the sign into equal steps: at a distance of 2.5 the three stand at
  // 0.625, 1.25 and 1.875.
  for (size_t i = 0; i < TrailDots; ++i)
    _trailTargets[i]->GetTransform().SetPosition(at(distance * float(i + 1) / float(TrailDots + 1)));
}

void WaveWarningScreen::ShowDefendSign(bool shown) { SetShown(defendWarningSign.Get(), shown); }

void WaveWarningScreen::ShowOrbitingSign(bool shown) {
  SetShown(orbitingWarningSign.Get(), shown);
  for (auto& dot : trail) SetShown(dot.Get(), shown);
  if (Engine::GameObject* b = banner.Get(); b && b->ActiveSelf() != shown) b->SetActive(shown);
}

void WaveWarningScreen::OnDestroy() {
  // The wave manager may be gone before this screen, so the handle is asked, not the injected
  // pointer.
  if (WaveManager* waves = _waves.Get()) {
    waves->OnWaveStarted.Unsubscribe(_startedToken);
    waves->OnWaveEnded.Unsubscribe(_endedToken);
  }
}

} // namespace Gameplay::UI
