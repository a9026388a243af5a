#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "gameplay/powerups/ScannerIndicatorController.h"
#include "lib/toolbox/TemplatePool.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay::PowerUps {

class ScannerController;

// Puts a pooled marker on each deposit the scan volume detects and takes it back after
// timeBeforeHide seconds of game time. It sits beside the scanner power-up on the same object,
// which stays when the last charge is used, so the last scan still shows its markers. Once the
// power-up is spent, its sweep done and its markers hidden, the object goes.
class ScanMarkers final : public Engine::Component {
public:
  // Editor-set.
  ScannerController* scannerController = nullptr;
  const Engine::Template* indicatorTemplate = nullptr;
  float timeBeforeHide = 6.0f;
  Kiv::Audio::AudioData* scannerResultSfx = nullptr; // optional, on each detection
  // Markers made when the scanner is, so a scan clones nothing in play.
  int32_t prewarm = 24;

  size_t Shown() const { return _shown.size(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  struct ShownMarker {
    ScannerIndicatorController* Marker = nullptr;
    double HideAt = 0.0;
  };
  void Show(const glm::vec3& position);

  Kiv::Toolbox::TemplatePool<ScannerIndicatorController> _pool;
  std::vector<ShownMarker> _shown;
  Engine::EventToken _detectedToken = 0;
};

} // namespace Gameplay::PowerUps
