/*
 * Burns a fuse in game time and flashes the renderer's emission colour meanwhile. Each Update
 * works out the flash interval from the share of the fuse burnt, toggles the light when a flash is
 * due, and at the full share explodes once and raises OnExplode.
 */
#include "gameplay/powerups/BombController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/VfxController.h"

#include <algorithm>

namespace Gameplay::PowerUps {

const Engine::PropertyId BombController::EmissionColor{"_EmissionColor"};

void BombController::OnEnable() {
  SetEmission({0.0f, 0.0f, 0.0f, 1.0f});
  _lit = false;
  _exploded = false;
  _fuseStart = Engine::Time::TimeSinceStart();
  _currentFlashInterval = startFlashInterval;
  _nextFlash = _fuseStart + _currentFlashInterval;
}

// Each wait uses the interval current when it starts, so the flashes quicken smoothly.
void BombController::Update() {
  if (_exploded) return;
  const double now = Engine::Time::TimeSinceStart();
  // A fuse of zero or less counts as burnt at once, which also avoids dividing by zero.
  const float t = delayBeforeExplode > 0.0f ? static_cast<float>((now - _fuseStart) / delayBeforeExplode) : 1.0f;
  const float blend = flashIntervalCurve.Empty() ? std::clamp(t, 0.0f, 1.0f) : flashIntervalCurve.Evaluate(t);
  // Halfway through the default fuse, without a curve, this gives 0.4 + 0.5 * (0.05 - 0.4) = 0.225
  // seconds.
  _currentFlashInterval = startFlashInterval + blend * (endFlashInterval - startFlashInterval);
  if (t >= 1.0f) {
    Explode();
    return;
  }
  // Each due time toggles the light, so a full flash, lit and dark, spans two waits.
  if (now < _nextFlash) return;
  _lit = !_lit;
  SetEmission(_lit ? anticipationColor : Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
  if (_lit && flashSfx) flashSfx->Play();
  _nextFlash = now + _currentFlashInterval;
}

void BombController::SetEmission(const Engine::Color& color) {
  if (mainRenderer) mainRenderer->Properties().SetColor(EmissionColor, color);
}

void BombController::Explode() {
  _exploded = true;
  const glm::vec3 at = GetTransform().Position();
  if (blastVfx) Kiv::VuvivOre::VfxController::Play(*blastVfx, at);
  cameraShakeData.Shake();
  if (explodeSfx) explodeSfx->Play();
  // Raised last, because a listener may put this bomb back in its pool.
  OnExplode.Raise();
}

} // namespace Gameplay::PowerUps
