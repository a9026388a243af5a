#include "content/config/GameConfig.h"

#include "content/templates/tiles/TileTemplates.h"
#include "gameplay/tiles/TileManager.h"
#include "content/templates/hero/PickUpTemplates.h"
#include "gameplay/stats/Stats.h"
#include "lib/config/ConfigReader.h"

#include <SDL.h>
#include <memory>
#include <stdexcept>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::Range;

std::unique_ptr<GameConfig> g_config;

void ReadGameplay(const ConfigReader& r, Gameplay::GameplayConfigData& g) {
  const auto nonNegative = Range<float>::AtLeast(0.0f);
  g.heroDrag = r.Field("HeroDrag", g.heroDrag, nonNegative);
  g.tileRepulsionForce = r.Field("TileRepulsionForce", g.tileRepulsionForce, nonNegative);
  g.cardinalDirectionSnapEnabled = r.Field("CardinalDirectionSnapEnabled", g.cardinalDirectionSnapEnabled);
  g.drillDirectionSnapEnabled = r.Field("DrillDirectionSnapEnabled", g.drillDirectionSnapEnabled);
  g.diagonalTileVisible = r.Field("DiagonalTileVisible", g.diagonalTileVisible);
  g.pickUpSpawnImpulseForce = r.Field("PickUpSpawnImpulseForce", g.pickUpSpawnImpulseForce, nonNegative);
  g.pickUpSpawnTorque = r.Field("PickUpSpawnTorque", g.pickUpSpawnTorque);
  g.pickUpDetectionRadius = r.Field("PickUpDetectionRadius", g.pickUpDetectionRadius, nonNegative);
  g.joystickVisible = r.Field("JoystickVisible", g.joystickVisible);
  g.pickUpDistanceThreshold = r.Field("PickUpDistanceThreshold", g.pickUpDistanceThreshold, nonNegative);
  const std::string threshold = r.Field<std::string>("PickUpThresholdType", "PassThrough");
  if (threshold == "PassThrough") g.pickUpThresholdType = Gameplay::PickUpThresholdType::PassThrough;
  else if (threshold == "Break") g.pickUpThresholdType = Gameplay::PickUpThresholdType::Break;
  else r.Fail("PickUpThresholdType", "PassThrough or Break");
  g.actionCameraSensitivity = r.Field("ActionCameraSensitivity", g.actionCameraSensitivity, nonNegative);
  g.tileHpMultiplier = r.Field("TileHpMultiplier", g.tileHpMultiplier, nonNegative);
  g.autoGrabEnabled = r.Field("AutoGrabEnabled", g.autoGrabEnabled);
  g.dropEnabled = r.Field("DropEnabled", g.dropEnabled);
  g.weightEnabled = r.Field("WeightEnabled", g.weightEnabled);
  g.carrySizeEnabled = r.Field("CarrySizeEnabled", g.carrySizeEnabled);
}

// [min, max) pairs written as two-element lists.
Gameplay::IntVec2 ReadRange(const ConfigReader& r, std::string_view name, Gameplay::IntVec2 fallback) {
  if (!r.Has(name)) return fallback;
  auto v = r.List<int>(name);
  if (v.size() != 2 || v[0] < 0 || v[1] <= v[0]) r.Fail(name, "[min, max) with 0 <= min < max");
  return {v[0], v[1]};
}

void ReadCave(const ConfigReader& r, GameConfig& c) {
  for (const ConfigReader& size : r.Items("mapSizes")) {
    Gameplay::Data::MapData m;
    m.width = size.Required<int>("width", Range<int>::Between(4, 1000));
    m.height = size.Required<int>("height", Range<int>::Between(4, 4000));
    c.mapSizes.push_back(m);
  }
  if (c.mapSizes.empty()) c.mapSizes.push_back({});

  auto& kinds = c.tileResources.tileResources;
  const auto kindItems = r.Items("tileResources");
  kinds.reserve(kindItems.size()); // pointers into this list are taken below
  for (const ConfigReader& k : kindItems) {
    Gameplay::TileResourceData d;
    d.name = k.Required<std::string>("name");
    d.tileResourceTemplate = k.Field<std::string>("template", "");
    d.pickUpData = k.Field<std::string>("pickUp", "");
    kinds.push_back(std::move(d));
  }
  auto findKind = [&kinds](const std::string& name) -> const Gameplay::TileResourceData* {
    for (const auto& k : kinds)
      if (k.name == name) return &k;
    return nullptr;
  };

  const ConfigReader gen = r.Child("generator");
  auto& cave = c.cave;
  cave.verticalWalkCount = gen.Field("verticalWalkCount", cave.verticalWalkCount, Range<int>::AtLeast(0));
  cave.centerWalkCount = gen.Field("centerWalkCount", cave.centerWalkCount, Range<int>::AtLeast(0));
  cave.topWalkCount = gen.Field("topWalkCount", cave.topWalkCount, Range<int>::AtLeast(0));
  cave.roomSize = ReadRange(gen, "roomSize", cave.roomSize);
  cave.minMaxTileResourceChunkPerRoom = ReadRange(gen, "tileResourceChunksPerRoom", cave.minMaxTileResourceChunkPerRoom);
  cave.minMaxTileResourcePerChunk = ReadRange(gen, "tileResourcesPerChunk", cave.minMaxTileResourcePerChunk);

  for (const ConfigReader& g : r.Items("generation")) {
    Gameplay::TileResourceGenData data;
    data.startDepth = g.Field("startDepth", 1, Range<int>::AtLeast(0));
    for (const ConfigReader& item : g.Items("loot")) {
      Kiv::Data::LootTableItemData<Gameplay::TileResourceData> entry;
      entry.weight = item.Required<int>("weight", Range<int>::AtLeast(0));
      entry.lootData.lootType = item.OptionalReference("resource", "tile resource", findKind);
      entry.lootData.quantity = item.Field("quantity", 1, Range<int>::AtLeast(0));
      data.tileResources.items.push_back(entry);
    }
    cave.tileResourceGenDataList.push_back(std::move(data));
  }
  for (const ConfigReader& q : r.Items("quantities")) {
    Gameplay::TileResourceQuantityData data;
    data.tileResourceData = q.Reference("resource", "tile resource", findKind);
    data.startQuantity = q.Field("startQuantity", 1.0f, Range<float>::AtLeast(0.0f));
    const ConfigReader extra = q.Child("maxExtraPerDepth");
    data.maxExtraPerDepth.BaseValue = extra.Field("BaseValue", 0.0f);
    data.maxExtraPerDepth.Coeff = extra.Field("Coeff", 1.0f, Range<float>::AtLeast(0.0f));
    cave.tileResourceQuantity.push_back(data);
  }
}

void ReadTiles(const ConfigReader& r, GameConfig& c) {
  Gameplay::TileConfigData& tiles = c.tiles;
  tiles.tiles = r.List<std::string>("tiles");
  if (tiles.tiles.empty()) tiles.tiles = {"SandstoneTile"};
  for (const std::string& name : tiles.tiles)
    if (!Content::IsTileKindTemplate(name)) r.Fail("tiles", "a list of tile templates such as \"SandstoneTile\"");
  tiles.unbreakableTile = r.Field<std::string>("unbreakableTile", TileTemplateNames::UnbreakableTile);
  tiles.unknownTile = r.Field<std::string>("unknownTile", TileTemplateNames::UnknownTile);
  tiles.startHp = r.Field("startHp", tiles.startHp, Range<float>::Between(0.01f, 100000.0f));

  auto& settings = c.tileSettings;
  const auto area = Range<int>::Between(0, 199);
  settings.unknownTileEnabled = r.Field("unknownTileEnabled", settings.unknownTileEnabled);
  settings.visibleAreaWidth = r.Field("visibleAreaWidth", settings.visibleAreaWidth, area);
  settings.visibleAreaHeight = r.Field("visibleAreaHeight", settings.visibleAreaHeight, area);
  settings.drillDistance =
      r.Child("drill").Field("distance", settings.drillDistance, Range<float>::Between(0.0f, 5.0f));
}
void ReadHero(const ConfigReader& r, GameConfig& c) {
  Gameplay::HeroData& hero = c.hero;
  hero.baseMovementForce = r.Field("BaseMovementForce", hero.baseMovementForce, Range<float>::AtLeast(0.0f));
  hero.baseMass = r.Field("BaseMass", hero.baseMass, Range<float>::Between(0.01f, 1000.0f));
  for (const ConfigReader& item : r.Items("baseStats")) {
    const auto* stat =
        item.Reference("stat", "stat", [](const std::string& n) { return Gameplay::Stats::StatAssets::Find(n); });
    for (const auto& earlier : hero.baseStats)
      if (earlier.Stat == stat) item.Fail("stat", "a stat not listed before");
    hero.baseStats.push_back({stat, item.Required<float>("value")});
  }
  const ConfigReader jet = r.Child("jetpack");
  auto& s = c.heroSettings;
  const auto pitch = Range<float>::Between(0.0f, 3.0f);
  const auto volume = Range<float>::Between(0.0f, 1.0f);
  s.idlePitch = jet.Field("idlePitch", s.idlePitch, pitch);
  s.idleVolume = jet.Field("idleVolume", s.idleVolume, volume);
  s.maxMovePitch = jet.Field("maxMovePitch", s.maxMovePitch, pitch);
  s.pitchChangeSpeed = jet.Field("pitchChangeSpeed", s.pitchChangeSpeed, Range<float>::AtLeast(0.0f));
  s.maxVelocity = jet.Field("maxVelocity", s.maxVelocity, Range<float>::AtLeast(0.01f));
  s.maxVolume = jet.Field("maxVolume", s.maxVolume, volume);
}

void ReadPickUps(const ConfigReader& r, GameConfig& c) {
  auto& s = c.pickUpSettings;
  const ConfigReader rope = r.Child("rope");
  s.springStrength = rope.Field("springStrength", s.springStrength, Range<float>::AtLeast(0.0f));
  s.damper = rope.Field("damper", s.damper, Range<float>::AtLeast(0.0f));
  if (rope.Has("anchor")) {
    const auto anchor = rope.List<float>("anchor");
    if (anchor.size() != 3) rope.Fail("anchor", "[x, y, z]");
    s.ropeAnchor = {anchor[0], anchor[1], anchor[2]};
  }
  const ConfigReader body = r.Child("body");
  s.bodyMass = body.Field("mass", s.bodyMass, Range<float>::Between(0.01f, 100.0f));
  s.drag = body.Field("drag", s.drag, Range<float>::AtLeast(0.0f));

  auto& kinds = c.pickUps.kinds;
  const auto kindItems = r.Items("kinds");
  kinds.reserve(kindItems.size()); // payout entries point into this list
  for (const ConfigReader& k : kindItems) {
    Gameplay::PickUpData d;
    d.name = k.Required<std::string>("name");
    if (c.pickUps.FindPickUpData(d.name)) k.Fail("name", "a name not used before");
    d.pickUpTemplate = k.Required<std::string>("template");
    if (!IsPickUpTemplate(d.pickUpTemplate)) k.Fail("template", PickUpTemplateNamesHint());
    d.mass = k.Field("mass", 1.0f, Range<float>::AtLeast(0.0f));
    kinds.push_back(std::move(d));
  }
  for (const ConfigReader& p : r.Items("payout")) {
    Gameplay::PickUpConfigItemData entry;
    entry.pickUpData =
        p.Reference("pickUp", "pick-up kind", [&c](const std::string& n) { return c.pickUps.FindPickUpData(n); });
    // Power-ups come with the power-up inventory; until then naming one is an error, not silence.
    if (p.Has("powerUp")) p.Fail("powerUp", "no power-up: none is configured yet");
    if (p.Has("currency"))
      entry.item = p.Reference("currency", "currency",
                               [&c](const std::string& n) { return c.currencies.GetCurrencyDataById(n); });
    c.pickUps.items.push_back(entry);
  }
}

// Deposits release pick-ups by name: each must be a known kind.
void CheckDepositPickUps(const ConfigReader& cave, const GameConfig& c) {
  const auto items = cave.Items("tileResources");
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string& name = c.tileResources.tileResources[i].pickUpData;
    if (!name.empty() && !c.pickUps.FindPickUpData(name))
      items[i].Fail("pickUp", "the name of a known pick-up kind");
  }
}
} // namespace

void GameConfig::ApplyTo(Gameplay::TileManager& m) const {
  m.tileConfigData = &tiles;
  m.tileResourceConfigData = &tileResources;
  m.pickUpConfigData = &pickUps;
  m.unknownTileEnabled = tileSettings.unknownTileEnabled;
  m.visibleAreaWidth = tileSettings.visibleAreaWidth;
  m.visibleAreaHeight = tileSettings.visibleAreaHeight;
}

void GameConfig::ApplyTo(Gameplay::CaveGenerator& g) const {
  g.verticalWalkCount = cave.verticalWalkCount;
  g.centerWalkCount = cave.centerWalkCount;
  g.topWalkCount = cave.topWalkCount;
  g.roomSize = cave.roomSize;
  g.minMaxTileResourceChunkPerRoom = cave.minMaxTileResourceChunkPerRoom;
  g.minMaxTileResourcePerChunk = cave.minMaxTileResourcePerChunk;
  g.tileResourceGenDataList = cave.tileResourceGenDataList;
  g.tileResourceQuantity = cave.tileResourceQuantity;
  g.tileResourceConfigData = &tileResources;
}

void GameConfig::Load(const std::filesystem::path& directory) {
  auto config = std::make_unique<GameConfig>();
  ReadGameplay(ConfigReader::Open(directory, "gameplay"), config->gameplay);
  ReadCave(ConfigReader::Open(directory, "cave"), *config);
  ReadTiles(ConfigReader::Open(directory, "tiles"), *config);
  config->currencies = Gameplay::Data::CurrencyConfigData::Read(ConfigReader::Open(directory, "currencies"));
  ReadHero(ConfigReader::Open(directory, "hero"), *config);
  ReadPickUps(ConfigReader::Open(directory, "pickups"), *config);
  CheckDepositPickUps(ConfigReader::Open(directory, "cave"), *config);
  g_config = std::move(config);
}

const GameConfig& GameConfig::Get() {
  if (!g_config) throw std::logic_error("The game's configuration was not loaded");
  return *g_config;
}

std::filesystem::path GameConfig::DefaultDirectory() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path exeDir = base;
    SDL_free(base);
    for (auto candidate : {exeDir / "assets/config", exeDir / "../assets/config"})
      if (std::filesystem::exists(candidate / "gameplay.json")) return candidate.lexically_normal();
  }
  return std::filesystem::path(DRILLER_SOURCE_DIR) / "assets/config";
}

} // namespace Content
