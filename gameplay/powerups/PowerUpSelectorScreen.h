#pragma once
#include "frame/InjectPoints.h"
#include "lib/ui/UIScreen.h"

#include <array>
#include <vector>

namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay::PowerUps {

class IPowerUpConfigData;
class PowerUpManager;
class PowerUpSelectorButton;
struct PowerUpData;

// Offers distinct random power-ups, one per button, filled from the last button to the
// first; the chosen one is granted and the screen closes. Under the refill rule None a held
// power-up is never offered; with nothing left to offer the screen closes as it opens, since
// play is paused while it is open and no button could ever close it.
class PowerUpSelectorScreen final : public Kiv::UiFramework::UIScreen<> {
  KIV_INJECTABLE(PowerUpSelectorScreen);

public:
  static constexpr size_t ButtonCount = 3;

  // Editor-set.
  std::array<PowerUpSelectorButton*, ButtonCount> selectorButtons{};
  // Optional.
  Kiv::Audio::AudioData* openSfx = nullptr;

  // What button i offers now, or null when it is hidden.
  const PowerUpData* Offered(size_t i) const { return _powerUps[i]; }

protected:
  void OnCreated() override;
  void OnOpened() override;

private:
  void Choose(size_t i);

  PowerUpManager* _powerUpManager = nullptr;
  const IPowerUpConfigData* _powerUpConfigData = nullptr;
  std::array<const PowerUpData*, ButtonCount> _powerUps{};
  std::vector<const PowerUpData*> _candidates;
};

KIV_INJECT_POINTS(PowerUpSelectorScreen, void, KIV_INJECT(_powerUpManager), KIV_INJECT(_powerUpConfigData));

} // namespace Gameplay::PowerUps
