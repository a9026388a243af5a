#pragma once

namespace Gameplay {

// Tells whether the run is in Protect mode (the turret), where the hero's jetpack is silent.
class IGameModeSource {
public:
  virtual ~IGameModeSource() = default;
  virtual bool IsProtectMode() const = 0;
};

} // namespace Gameplay
