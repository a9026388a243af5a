#pragma once
#include "engine/core/Object.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

#include <vector>

namespace Engine {
class RectTransform;
class Slider;
class Template;
} // namespace Engine

namespace Gameplay {
class WaveCountObjectiveController;
}

namespace Gameplay::UI {

class ProgressBarNode;

// A bar of the waves to survive, with a tick at each boundary between waves that lights up
// once that wave has ended.
class WaveCountObjectiveScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(WaveCountObjectiveScreen);

public:
  // Editor-set.
  Engine::Handle<Engine::Slider> progressBar;
  Engine::Handle<Engine::RectTransform> progressBarRect;
  const Engine::Template* nodeTemplate = nullptr;

  const std::vector<ProgressBarNode*>& Nodes() const { return _nodes; }

protected:
  void OnOpened() override;
  void OnClosed() override;

private:
  void MakeNodes();
  void Refresh();

  WaveCountObjectiveController* _waveCountObjectiveController = nullptr;
  std::vector<ProgressBarNode*> _nodes;
  Engine::EventToken _refreshedToken = 0;
};

KIV_INJECT_POINTS(WaveCountObjectiveScreen, void, KIV_INJECT(_waveCountObjectiveController));

} // namespace Gameplay::UI
