#pragma once
#include "engine/anim/TweenHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

namespace Engine {
class Image;
}

namespace Gameplay {
class CampHealthController;
}

namespace Gameplay::UI {

// A red flash over the screen's edges whenever the camp is hit, fading over duration; each
// hit restarts it from the authored colour. It listens from the moment it is made, and shows
// only while the screen is open.
class DamageVignetteScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(DamageVignetteScreen);

public:
  // Editor-set.
  Engine::Handle<Engine::Image> vignette;
  float duration = 1.0f; // seconds

  void OnDestroy() override;

protected:
  void OnCreated() override;

private:
  void Flash();
  void SetShown(bool shown);

  CampHealthController* _campHealthController = nullptr;
  Engine::Handle<CampHealthController> _camp;
  Engine::EventToken _damagedToken = 0;
  Engine::Color _color{1.0f};
  Engine::TweenHandle _fade;
};

KIV_INJECT_POINTS(DamageVignetteScreen, void, KIV_INJECT(_campHealthController));

} // namespace Gameplay::UI
