#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "gameplay/cave/IntVec2.h"
#include "lib/toolbox/TemplatePool.h"
#include "lib/ui/HealthSliderBar.h"
#include "lib/ui/UIScreen.h"

#include <vector>

namespace Engine {
class Camera;
class Template;
} // namespace Engine

namespace Gameplay {
class BreakTileObjectiveController;
class TileManager;
} // namespace Gameplay

namespace Gameplay::UI {

// A health bar over each marked block from its reveal until it breaks.
class BreakTileObjectiveScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(BreakTileObjectiveScreen);

public:
  // Editor-set: a health bar carrying a WorldTargetPin.
  const Engine::Template* sliderBarTemplate = nullptr;

  size_t BarCount() const { return _healthBars.size(); }

  void OnDestroy() override;

protected:
  void OnOpened() override;

private:
  void OnTileRevealed(IntVec2 cell);
  void OnTileBeforeBroken(IntVec2 cell);

  BreakTileObjectiveController* _breakTileObjectiveController = nullptr;
  TileManager* _tileManager = nullptr;
  Engine::Camera* _camera = nullptr;

  struct Bar {
    IntVec2 Cell;
    Kiv::UI::HealthSliderBar* HealthBar = nullptr;
  };
  // A handful at most, one per revealed target: a list reserved up front allocates nothing.
  std::vector<Bar> _healthBars;
  Kiv::Toolbox::TemplatePool<Kiv::UI::HealthSliderBar> _pool;
  Engine::Handle<TileManager> _tiles;
  Engine::EventToken _revealedToken = 0;
  Engine::EventToken _beforeBrokenToken = 0;
};

KIV_INJECT_POINTS(BreakTileObjectiveScreen, void, KIV_INJECT(_breakTileObjectiveController), KIV_INJECT(_tileManager),
                  KIV_INJECT(_camera));

} // namespace Gameplay::UI
