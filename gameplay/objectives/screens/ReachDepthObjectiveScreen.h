#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/objectives/screens/DepthMarkerController.h"
#include "lib/toolbox/TemplatePool.h"
#include "lib/ui/UIScreen.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
class Label;
class RectTransform;
class Template;
} // namespace Engine

namespace Gameplay {
class HeroController;
}

namespace Gameplay::UI {

// Depth labels beside the hero at every fifth row near it, and a gauge down the screen's right
// edge from the surface to the target row, with the hero's depth on it. Opened with the
// target row.
class ReachDepthObjectiveScreen final : public Kiv::UiFramework::UIScreen<int32_t> {
  KIV_INJECTABLE(ReachDepthObjectiveScreen);

public:
  // World units of height around the hero that carry markers, and rows between markers.
  static constexpr float MaxViewportDepth = 10.0f;
  static constexpr int32_t DepthInterval = 5;

  // Editor-set: a marker carrying a WorldTargetPin, and the empty anchor it points at.
  const Engine::Template* depthMarkerTemplate = nullptr;
  const Engine::Template* targetTemplate = nullptr;
  // The gauge: the hero's mark slides inside gaugeRect, the target's label sits at its foot.
  Engine::Handle<Engine::RectTransform> gaugeHeroMark;
  Engine::Handle<Engine::Label> gaugeTargetText;

  // The rows that carry a marker now.
  std::vector<int32_t> MarkedRows() const;
  // Places the markers for a hero at this height (each frame with the hero's).
  void ShowAround(float heroX, float heroY);

  void Update() override;
  void OnDestroy() override;

protected:
  void OnOpened() override;

private:
  struct DepthMarkerInfo {
    int32_t Row = 0;
    Engine::GameObject* Target = nullptr;
    DepthMarkerController* Marker = nullptr;
  };
  void ShowGauge(float heroY);

  HeroController* _heroController = nullptr;
  Engine::Camera* _camera = nullptr;

  Kiv::Toolbox::TemplatePool<DepthMarkerController> _pool;
  Kiv::Toolbox::TemplatePool<Engine::GameObject> _targetPool;
  std::vector<DepthMarkerInfo> _activeMarkers;
};

KIV_INJECT_POINTS(ReachDepthObjectiveScreen, void, KIV_INJECT(_heroController), KIV_INJECT(_camera));

} // namespace Gameplay::UI
