#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

namespace Gameplay {
class FpsCameraController;
}

namespace Gameplay::UI {

// The turret's hint: shown on every entry into Protect mode, it closes itself on the first
// move of the aim.
class ProtectTutorialScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(ProtectTutorialScreen);

public:
  void OnDestroy() override;

protected:
  void OnOpened() override;
  void OnClosed() override;

private:
  void Unsubscribe();

  FpsCameraController* _cameraController = nullptr;
  // The controller subscribed to, which may go first when the scene ends.
  Engine::Handle<FpsCameraController> _subscribed;
  Engine::EventToken _moveToken = 0;
};

KIV_INJECT_POINTS(ProtectTutorialScreen, void, KIV_INJECT(_cameraController));

} // namespace Gameplay::UI
