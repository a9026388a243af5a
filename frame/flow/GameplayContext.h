#pragma once
#include "frame/InjectContext.h"
#include "gameplay/camp/CampData.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/powerups/PowerUpConfigData.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/tiles/TileConfigData.h"
#include "gameplay/waves/WaveConfigData.h"

namespace Gameplay {

class CaveGenerator;

// The gameplay scene's context: fresh stat owners, the run's resource balance, the cave maps
// and registries, the stat, upgrade and power-up managers, and the run's configuration.
class GameplayContext final : public Kiv::ContextManagement::InjectContext {
public:
  CaveGenerator* caveGenerator = nullptr;
  const GameplayConfigData* gameplayConfigData = nullptr;
  const TileResourceConfigData* tileResourceConfigData = nullptr;
  // Read by the objectives; bound when the scene sets it.
  const TileConfigData* tileConfigData = nullptr;
  // The hero's tuning and what pick-ups pay; bound when the scene sets them.
  const HeroData* heroData = nullptr;
  const PickUpConfigData* pickUpConfigData = nullptr;
  // The power-ups a run offers; the power-up manager is bound with it, when the scene sets it.
  const PowerUps::PowerUpConfigData* powerUpConfigData = nullptr;
  // The camp's base stats and upgrades; bound when the scene sets it.
  const CampData* campData = nullptr;
  // The wave cycle's tuning; bound when the scene sets it.
  const WaveConfigData* waveConfigData = nullptr;

protected:
  void OnInjectStart() override;
};

} // namespace Gameplay
