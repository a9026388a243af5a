/*
 * Turns detections into timed markers: Show takes one from the pool and notes when it is due, and
 * Update puts due ones back.
 */
#include "gameplay/powerups/ScanMarkers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "gameplay/powerups/PowerUpController.h"
#include "gameplay/powerups/ScannerController.h"
#include "lib/audio/AudioData.h"

namespace Gameplay::PowerUps {

void ScanMarkers::Awake() {
  // A negative prewarm counts as 0, since the cast would turn it into a huge size.
  _shown.reserve(static_cast<size_t>(prewarm > 0 ? prewarm : 0) * 2);
  if (indicatorTemplate && prewarm > 0) _pool.Prewarm(*indicatorTemplate, static_cast<size_t>(prewarm));
  if (scannerController)
    _detectedToken = scannerController->OnDetected.Subscribe([this](const glm::vec3& at) { Show(at); });
}

void ScanMarkers::Show(const glm::vec3& position) {
  if (!indicatorTemplate) return;
  ScannerIndicatorController* marker = _pool.Get(*indicatorTemplate);
  marker->GetTransform().SetPosition(position);
  // Shown at 10 s with a delay of 6 s, a marker goes back on the first update at or after 16 s.
  _shown.push_back({marker, Engine::Time::TimeSinceStart() + timeBeforeHide});
  if (scannerResultSfx) scannerResultSfx->Play();
}

void ScanMarkers::Update() {
  const double now = Engine::Time::TimeSinceStart();
  std::erase_if(_shown, [this, now](const ShownMarker& shown) {
    if (now < shown.HideAt) return false;
    _pool.Put(shown.Marker);
    return true;
  });
  // An unspent power-up on this object keeps it alive for the next scan, even with no markers out.
  if (_shown.empty() && !(scannerController && scannerController->IsSweeping()) &&
      !GetGameObject().GetComponent<PowerUpController>())
    Engine::GameObject::Destroy(&GetGameObject());
}

// The scan volume is a child of this object, so it goes with it.
void ScanMarkers::OnDestroy() { _pool.Clear(); }

} // namespace Gameplay::PowerUps
