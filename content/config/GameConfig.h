#pragma once
#include "gameplay/cave/CaveGenerator.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/cave/TileResourceConfigData.h"
#include "gameplay/hero/HeroData.h"
#include "gameplay/pickups/PickUpConfigData.h"
#include "gameplay/run/GameplayConfigData.h"
#include "gameplay/tiles/TileConfigData.h"
#include "lib/currency/CurrencyConfigData.h"

#include <filesystem>
#include <vector>

namespace Gameplay {
class TileManager;
}

namespace Content {

// Every designer value of assets/config/, loaded once before any scene starts. Loading throws
// Kiv::Config::ConfigError naming the file, the field and the value on bad data.
struct GameConfig {
  Gameplay::GameplayConfigData gameplay;
  Gameplay::TileResourceConfigData tileResources;
  std::vector<Gameplay::Data::MapData> mapSizes;
  // The generator's editor values.
  struct CaveSettings {
    // The cave overlay starts switched on (the debug panel switches it too).
    bool debugEnabled = false;
    int32_t verticalWalkCount = 10;
    int32_t centerWalkCount = 30;
    int32_t topWalkCount = 20;
    Gameplay::IntVec2 roomSize{10, 30};
    Gameplay::IntVec2 minMaxTileResourceChunkPerRoom{0, 2};
    Gameplay::IntVec2 minMaxTileResourcePerChunk{0, 3};
    std::vector<Gameplay::TileResourceGenData> tileResourceGenDataList;
    std::vector<Gameplay::TileResourceQuantityData> tileResourceQuantity;
  } cave;

  Gameplay::TileConfigData tiles;
  // The tile manager's and the drill's editor values.
  struct TileSettings {
    bool unknownTileEnabled = true;
    int32_t visibleAreaWidth = 15;
    int32_t visibleAreaHeight = 11;
    // How far from the hero's centre the drill sits at full stick deflection.
    float drillDistance = 0.6f;
  } tileSettings;

  Gameplay::Data::CurrencyConfigData currencies;
  Gameplay::HeroData hero;
  // The hero template's editor values: the jetpack hum.
  struct HeroSettings {
    float idlePitch = 0.8f;
    float idleVolume = 0.3f;
    float maxMovePitch = 1.5f;
    float pitchChangeSpeed = 5.0f;
    float maxVelocity = 6.0f;
    float maxVolume = 0.75f;
  } heroSettings;
  Gameplay::PickUpConfigData pickUps;
  // The pick-up templates' editor values: the rope spring and the body.
  struct PickUpSettings {
    float springStrength = 18.0f;
    float damper = 1.2f;
    glm::vec3 ropeAnchor{0.0f, -0.7f, 0.0f};
    float bodyMass = 0.3f;
    float drag = 1.0f;
  } pickUpSettings;

  void ApplyTo(Gameplay::CaveGenerator& generator) const;
  void ApplyTo(Gameplay::TileManager& tileManager) const;

  static void Load(const std::filesystem::path& directory);
  static const GameConfig& Get();
  // config/ in the assets folder in use (Engine::AssetFolder).
  static std::filesystem::path DefaultDirectory();
};

} // namespace Content
