#pragma once
#include "engine/core/Component.h"
#include "frame/InjectPoints.h"
#include "gameplay/pickups/IPowerUpPayout.h"

namespace Kiv::UiFramework {
class UIFrame;
}

namespace Gameplay::PowerUps {

// Pays a delivered power-up pick-up by opening the power-up selector through the scene's
// screen frame, so the screen's opening and closing reach everything that follows the frame
// (the run's pause).
class PowerUpSelectorPayout final : public Engine::Component, public IPowerUpPayout {
  KIV_INJECTABLE(PowerUpSelectorPayout);

public:
  void Open(const PowerUpData& powerUpData) override;
  bool IsOpen() const override;

private:
  Kiv::UiFramework::UIFrame* _uiFrame = nullptr;
};

KIV_INJECT_POINTS(PowerUpSelectorPayout, void, KIV_INJECT(_uiFrame));

} // namespace Gameplay::PowerUps
