/*
 * Declares a screen that shows a controller's tile count as text and bar, listening from opening
 * to closing.
 */
#pragma once
#include "frame/InjectPoints.h"
#include "gameplay/objectives/screens/ObjectiveBar.h"
#include "lib/ui/UIScreen.h"

namespace Gameplay {
class TileCountObjectiveController;
}

namespace Gameplay::UI {

// Tiles broken against the target, beside the objective line.
class TileCountObjectiveScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(TileCountObjectiveScreen);

public:
  ObjectiveBar bar;

protected:
  // Must run before OnOpened, whose refresh replaces the pattern with figures.
  void OnCreated() override { bar.TakePattern(); }
  void OnOpened() override;
  void OnClosed() override;

private:
  void Refresh();

  // Holds the tile count's controller, despite its name.
  TileCountObjectiveController* _timeObjectiveController = nullptr;
  Engine::EventToken _countedToken = 0;
};

KIV_INJECT_POINTS(TileCountObjectiveScreen, void, KIV_INJECT(_timeObjectiveController));

} // namespace Gameplay::UI
