/*
 * Loads the game's configuration files into one registry and hands it out to the rest of the game.
 * LoadConfigAssets starts a new registry, adds the names that code defines, runs the reader of
 * each family in table order and only then replaces the registry in use. ConfigAssets gives access
 * to the result, so a load has to come first.
 */
#include "content/config/ConfigAssets.h"

#include "content/config/camp/CampReader.h"
#include "content/config/cave/CaveReader.h"
#include "content/config/chapters/ChapterReader.h"
#include "content/config/combat/WeaponReader.h"
#include "content/config/enemies/EnemyReader.h"
#include "content/config/hero/HeroReader.h"
#include "content/config/objectives/ObjectiveReader.h"
#include "content/config/pickups/PickUpReader.h"
#include "content/config/powerups/PowerUpReader.h"
#include "content/config/run/GameplayReader.h"
#include "content/config/tiles/TileReader.h"
#include "content/config/waves/WaveReader.h"
#include "content/templates/enemies/EnemyNames.h"
#include "content/templates/hero/PickUpTemplates.h"
#include "content/templates/powerups/PowerUpTemplates.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/platform/AssetFolder.h"
#include "gameplay/stats/Stats.h"
#include "lib/currency/CurrencyConfigData.h"

#include <memory>
#include <stdexcept>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;

// Empty until the first load succeeds, then replaced as a whole.
std::unique_ptr<const ConfigRegistry> g_assets;

// What configuration refers to that is not read from a file.
void AddBuiltIns(ConfigRegistry& registry) {
  AddPickUpTemplateNames(registry);
  AddPowerUpTemplateNames(registry);
  AddTileKindTemplateNames(registry);
  AddEnemyNames(registry);
  // Stats are registered under their own names, which lets files refer to them like any other
  // asset.
  for (const Gameplay::Stats::Stat* stat : Gameplay::Stats::StatAssets::All()) registry.AddPart(stat->Name(), *stat);
}
} // namespace

// The size must match the number of rows. With fewer rows the array would end in an empty family,
// and LoadConfigAssets would call its null Read.
const std::array<ConfigFamily, 13> ConfigFamilies = {{
    {"gameplay", ReadGameplay},
    {"currencies", Gameplay::Data::CurrencyConfigData::Read},
    {"powerups", ReadPowerUps},
    {"pickups", ReadPickUps},
    {"cave", ReadCave},
    {"tiles", ReadTiles},
    {"hero", ReadHero},
    {"camp", ReadCamp},
    {"weapons", ReadWeapons},
    {"enemies", ReadEnemies},
    {"waves", ReadWaves},
    {"objectives", ReadObjectives},
    {"chapters", ReadChapters},
}};

void LoadConfigAssets(const std::filesystem::path& directory) {
  auto registry = std::make_unique<ConfigRegistry>();
  // Has to come before the readers, since the files name these templates and stats.
  AddBuiltIns(*registry);
  for (const ConfigFamily& family : ConfigFamilies) family.Read(ConfigReader::Open(directory, family.Name), *registry);
  // An exception above leaves before this line, so a failed load changes nothing. A successful one
  // destroys the previous registry, and references taken from ConfigAssets earlier end with it.
  g_assets = std::move(registry);
}

const ConfigRegistry& ConfigAssets() {
  if (!g_assets) throw std::logic_error("The game's configuration was not loaded");
  return *g_assets;
}

std::filesystem::path ConfigDirectory() {
  return Engine::AssetFolder::Path(std::filesystem::path(DRILLER_SOURCE_DIR) / "assets") / "config";
}

} // namespace Content
