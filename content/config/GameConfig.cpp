/*
 * Reads the game's configuration files into one GameConfig, checks them and copies the settings
 * into the tile manager and the cave generator. Load fills a new object file by file, in an order
 * where later files can refer to earlier ones, and puts it in use only when all of them passed.
 * Most values have a range and fall back to the default already in the object. References between
 * files become pointers into the same GameConfig, so it must stay in place and its lists must not
 * grow after they are read.
 */
#include "content/config/GameConfig.h"

#include "content/templates/hero/PickUpTemplates.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/platform/AssetFolder.h"
#include "gameplay/stats/Stats.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/config/ConfigReader.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::Range;

// Null until the first successful Load; Get hands out references to what it holds.
std::unique_ptr<GameConfig> g_config;

void ReadGameplay(const ConfigReader& r, Gameplay::GameplayConfigData& g) {
  // The current value is passed as the fallback, so a field left out of the file keeps its
  // default. PickUpThresholdType below is the exception: it falls back to PassThrough whatever g
  // holds.
  g.heroDrag = r.Field("HeroDrag", g.heroDrag, Range<float>::Between(0.0f, 100.0f));
  g.tileRepulsionForce = r.Field("TileRepulsionForce", g.tileRepulsionForce, Range<float>::Between(0.0f, 1000.0f));
  g.cardinalDirectionSnapEnabled = r.Field("CardinalDirectionSnapEnabled", g.cardinalDirectionSnapEnabled);
  g.drillDirectionSnapEnabled = r.Field("DrillDirectionSnapEnabled", g.drillDirectionSnapEnabled);
  g.diagonalTileVisible = r.Field("DiagonalTileVisible", g.diagonalTileVisible);
  g.pickUpSpawnImpulseForce =
      r.Field("PickUpSpawnImpulseForce", g.pickUpSpawnImpulseForce, Range<float>::Between(0.0f, 100.0f));
  g.pickUpSpawnTorque = r.Field("PickUpSpawnTorque", g.pickUpSpawnTorque, Range<float>::Between(-100.0f, 100.0f));
  g.pickUpDetectionRadius =
      r.Field("PickUpDetectionRadius", g.pickUpDetectionRadius, Range<float>::Between(0.0f, 20.0f));
  g.joystickVisible = r.Field("JoystickVisible", g.joystickVisible);
  g.pickUpDistanceThreshold =
      r.Field("PickUpDistanceThreshold", g.pickUpDistanceThreshold, Range<float>::Between(0.0f, 50.0f));
  const std::string threshold = r.Field<std::string>("PickUpThresholdType", "PassThrough");
  if (threshold == "PassThrough")
    g.pickUpThresholdType = Gameplay::PickUpThresholdType::PassThrough;
  else if (threshold == "Break")
    g.pickUpThresholdType = Gameplay::PickUpThresholdType::Break;
  else
    r.Fail("PickUpThresholdType", "PassThrough or Break");
  g.actionCameraSensitivity =
      r.Field("ActionCameraSensitivity", g.actionCameraSensitivity, Range<float>::Between(0.0f, 10.0f));
  g.tileHpMultiplier = r.Field("TileHpMultiplier", g.tileHpMultiplier, Range<float>::Between(0.0f, 1000.0f));
  g.autoGrabEnabled = r.Field("AutoGrabEnabled", g.autoGrabEnabled);
  g.dropEnabled = r.Field("DropEnabled", g.dropEnabled);
  g.weightEnabled = r.Field("WeightEnabled", g.weightEnabled);
  g.carrySizeEnabled = r.Field("CarrySizeEnabled", g.carrySizeEnabled);
}

// [min, max) pairs written as two-element lists.
Gameplay::IntVec2 ReadRange(const ConfigReader& r, std::string_view name, Gameplay::IntVec2 fallback, int32_t max) {
  // The fallback is returned as it is, without a check against max.
  if (!r.Has(name)) return fallback;
  auto v = r.List<int>(name);
  // The size is tested first because the other tests index the list. An empty range is refused:
  // [3, 3] fails, while [3, 4] is allowed and holds just 3.
  if (v.size() != 2 || v[0] < 0 || v[1] <= v[0] || v[1] > max)
    r.Fail(name, fmt::format("[min, max) with 0 <= min < max <= {}", max));
  return {v[0], v[1]};
}

// A room's index is at most one past the number of carved cells, the walks carve at most one
// cell per step (the trunk only inside the cave's size), and the flooder stops after
// MaxPasses rooms: no cave of these settings has a deeper room.
int32_t DeepestRoomIndex(const GameConfig& c) {
  // Starts at 1 because rooms are counted from 1, so CheckQuantityCurve always has a valid room to
  // test.
  int64_t deepest = 1;
  for (const Gameplay::Data::MapData& size : c.mapSizes) {
    const int64_t width = size.width, height = size.height;
    // For a 40 by 120 map with 3 vertical walks this is min(360, 4800) = 360. With 3 centre and
    // top walks together, the next line adds 120, and the deepest room is at most 481 before the
    // MaxPasses limit.
    const int64_t trunk = std::min(int64_t{c.cave.verticalWalkCount} * height, width * height);
    const int64_t sideWalks = (int64_t{c.cave.centerWalkCount} + c.cave.topWalkCount) * width;
    deepest = std::max(deepest, trunk + sideWalks + 1);
  }
  return static_cast<int32_t>(std::min<int64_t>(deepest, Gameplay::RoomFlooder::MaxPasses));
}

// The curve is monotonic in the room index, so its two ends bound every deposit it makes.
void CheckQuantityCurve(const ConfigReader& q, const Gameplay::TileResourceQuantityData& data, int32_t deepest) {
  constexpr auto max = Gameplay::TileResourceQuantityData::MaxQuantity;
  for (const int32_t room : {1, deepest}) {
    const float quantity = data.RawQuantityAt(room);
    // Written as a test for good values, so NaN, which fails both comparisons, is refused too. A
    // fraction above max still passes, up to max + 1. For example, startQuantity 2 with BaseValue
    // -5 and Coeff 0.5 gives -0.5 at room 1 and fails, although deeper rooms would be fine.
    if (quantity >= 0.0f && quantity < static_cast<float>(max + 1)) continue;
    q.Fail("maxExtraPerDepth",
           fmt::format("a curve that keeps deposits between 0 and {} units from room 1 to room {}, the deepest "
                       "room these caves can reach (startQuantity + BaseValue * Coeff^room is {} at room {})",
                       max, deepest, quantity, room));
  }
}

void ReadCave(const ConfigReader& r, GameConfig& c) {
  // Fills the map sizes, the resource kinds, the generator settings, the loot per depth and the
  // deposit quantities, in that order. Loot and quantities look up kinds by name, and the quantity
  // check needs the sizes and walk counts, so the steps cannot be swapped freely.
  for (const ConfigReader& size : r.Items("mapSizes")) {
    Gameplay::Data::MapData m;
    m.width = size.Required<int>("width", Range<int>::Between(4, 400));
    m.height = size.Required<int>("height", Range<int>::Between(4, 2000));
    c.mapSizes.push_back(m);
  }
  // A file without map sizes still gives one map, with MapData's default size. DeepestRoomIndex
  // relies on this, as it would otherwise see no cave at all.
  if (c.mapSizes.empty()) c.mapSizes.push_back({});

  auto& kinds = c.tileResources.tileResources;
  const auto kindItems = r.Items("tileResources");
  kinds.reserve(kindItems.size()); // pointers into this list are taken below
  for (const ConfigReader& k : kindItems) {
    Gameplay::TileResourceData d;
    d.name = k.Required<std::string>("name");
    d.tileResourceTemplate = k.Field<std::string>("template", "");
    // Kept as a plain name and not looked up here, because the pick-up kinds are read later.
    // CheckDepositPickUps tests it once they are known.
    d.pickUpData = k.Field<std::string>("pickUp", "");
    kinds.push_back(std::move(d));
  }
  // Finds a kind by its exact name and returns null for an unknown one. If two kinds share a name,
  // the first is found.
  auto findKind = [&kinds](const std::string& name) -> const Gameplay::TileResourceData* {
    for (const auto& k : kinds)
      if (k.name == name) return &k;
    return nullptr;
  };

  const ConfigReader gen = r.Child("generator");
  auto& cave = c.cave;
  // With these bounds the largest cave allowed generates in well under a second.
  cave.debugEnabled = gen.Field("debugEnabled", cave.debugEnabled);
  const auto walks = Range<int>::Between(0, 1000);
  cave.verticalWalkCount = gen.Field("verticalWalkCount", cave.verticalWalkCount, walks);
  cave.centerWalkCount = gen.Field("centerWalkCount", cave.centerWalkCount, walks);
  cave.topWalkCount = gen.Field("topWalkCount", cave.topWalkCount, walks);
  // The limit applies to the exclusive upper end, so a room size drawn from this range is at most
  // 999.
  cave.roomSize = ReadRange(gen, "roomSize", cave.roomSize, 1000);
  cave.minMaxTileResourceChunkPerRoom =
      ReadRange(gen, "tileResourceChunksPerRoom", cave.minMaxTileResourceChunkPerRoom, 100);
  // A cluster grows onto its seed's four sides; a larger draw only repeats them.
  cave.minMaxTileResourcePerChunk = ReadRange(gen, "tileResourcesPerChunk", cave.minMaxTileResourcePerChunk, 8);

  for (const ConfigReader& g : r.Items("generation")) {
    Gameplay::TileResourceGenData data;
    data.startDepth = g.Field("startDepth", 1, Range<int>::Between(0, Gameplay::RoomFlooder::MaxPasses));
    for (const ConfigReader& item : g.Items("loot")) {
      Kiv::Data::LootTableItemData<Gameplay::TileResourceData> entry;
      entry.weight = item.Required<int>("weight", Range<int>::Between(0, 1000000));
      // The resource may be left out. The entry is added all the same, so its weight still counts
      // in the table.
      entry.lootData.lootType = item.OptionalReference("resource", "tile resource", findKind);
      entry.lootData.quantity = item.Field("quantity", 1, Range<int>::Between(0, 1000));
      data.tileResources.items.push_back(entry);
    }
    cave.tileResourceGenDataList.push_back(std::move(data));
  }
  // Worked out after the map sizes and walk counts are in c; before that it would use the defaults
  // and bound the wrong caves.
  const int32_t deepest = DeepestRoomIndex(c);
  for (const ConfigReader& q : r.Items("quantities")) {
    Gameplay::TileResourceQuantityData data;
    data.tileResourceData = q.Reference("resource", "tile resource", findKind);
    const float maxQuantity = Gameplay::TileResourceQuantityData::MaxQuantity;
    data.startQuantity = q.Field("startQuantity", 1.0f, Range<float>::Between(0.0f, maxQuantity));
    // A negative BaseValue with a Coeff below 1 makes deposits grow towards startQuantity.
    const ConfigReader extra = q.Child("maxExtraPerDepth");
    // With both values left out, BaseValue is 0 and Coeff is 1, so the quantity is startQuantity
    // in every room.
    data.maxExtraPerDepth.BaseValue = extra.Field("BaseValue", 0.0f, Range<float>::Between(-1000.0f, 1000.0f));
    data.maxExtraPerDepth.Coeff = extra.Field("Coeff", 1.0f, Range<float>::Between(0.0f, 10.0f));
    // Each number can be within its own range and the curve still leave the allowed quantities, so
    // the three are checked together once all are read.
    CheckQuantityCurve(q, data, deepest);
    cave.tileResourceQuantity.push_back(data);
  }
}

void ReadTiles(const ConfigReader& r, GameConfig& c) {
  Gameplay::TileConfigData& tiles = c.tiles;
  tiles.tiles = r.List<std::string>("tiles");
  // An empty list is replaced before the names are checked, so the tile list has at least one
  // entry afterwards.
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
  // The distance sits in a nested "drill" object in the file, though it is stored with the other
  // tile settings.
  settings.drillDistance =
      r.Child("drill").Field("distance", settings.drillDistance, Range<float>::Between(0.0f, 5.0f));
}
void ReadHero(const ConfigReader& r, GameConfig& c) {
  Gameplay::HeroData& hero = c.hero;
  hero.baseMovementForce = r.Field("BaseMovementForce", hero.baseMovementForce, Range<float>::Between(0.0f, 1000.0f));
  hero.baseMass = r.Field("BaseMass", hero.baseMass, Range<float>::Between(0.01f, 1000.0f));
  for (const ConfigReader& item : r.Items("baseStats")) {
    // Turns the name into the shared stat object, so the duplicate check below can compare
    // pointers.
    const auto* stat =
        item.Reference("stat", "stat", [](const std::string& n) { return Gameplay::Stats::StatAssets::Find(n); });
    // Looks only at the stats already added, so the error is reported on the second entry of a
    // repeated stat.
    for (const auto& earlier : hero.baseStats)
      if (earlier.Stat == stat) item.Fail("stat", "a stat not listed before");
    hero.baseStats.push_back({stat, item.Required<float>("value", Range<float>::Between(0.0f, 10000.0f))});
  }
  const ConfigReader jet = r.Child("jetpack");
  auto& s = c.heroSettings;
  const auto pitch = Range<float>::Between(0.0f, 3.0f);
  const auto volume = Range<float>::Between(0.0f, 1.0f);
  s.idlePitch = jet.Field("idlePitch", s.idlePitch, pitch);
  s.idleVolume = jet.Field("idleVolume", s.idleVolume, volume);
  s.maxMovePitch = jet.Field("maxMovePitch", s.maxMovePitch, pitch);
  s.pitchChangeSpeed = jet.Field("pitchChangeSpeed", s.pitchChangeSpeed, Range<float>::Between(0.0f, 100.0f));
  s.maxVelocity = jet.Field("maxVelocity", s.maxVelocity, Range<float>::Between(0.01f, 100.0f));
  s.maxVolume = jet.Field("maxVolume", s.maxVolume, volume);
}

void ReadPickUps(const ConfigReader& r, GameConfig& c) {
  auto& s = c.pickUpSettings;
  const ConfigReader rope = r.Child("rope");
  s.springStrength = rope.Field("springStrength", s.springStrength, Range<float>::Between(0.0f, 1000.0f));
  s.damper = rope.Field("damper", s.damper, Range<float>::Between(0.0f, 100.0f));
  // Without an anchor in the file the default stays. The length is tested before the elements are
  // used, and three numbers are needed even when some are 0.
  if (rope.Has("anchor")) {
    const auto anchor = rope.List<float>("anchor");
    const auto inReach = [](float v) { return v >= -10.0f && v <= 10.0f; };
    if (anchor.size() != 3 || !std::ranges::all_of(anchor, inReach))
      rope.Fail("anchor", "[x, y, z], each between -10 and 10");
    s.ropeAnchor = {anchor[0], anchor[1], anchor[2]};
  }
  const ConfigReader body = r.Child("body");
  s.bodyMass = body.Field("mass", s.bodyMass, Range<float>::Between(0.01f, 100.0f));
  s.drag = body.Field("drag", s.drag, Range<float>::Between(0.0f, 100.0f));

  auto& kinds = c.pickUps.kinds;
  const auto kindItems = r.Items("kinds");
  kinds.reserve(kindItems.size()); // payout entries point into this list
  for (const ConfigReader& k : kindItems) {
    Gameplay::PickUpData d;
    d.name = k.Required<std::string>("name");
    // The lookup runs before the new kind is added, so it finds earlier kinds only. Names have to
    // be unique because deposits and payouts refer to kinds by name.
    if (c.pickUps.FindPickUpData(d.name)) k.Fail("name", "a name not used before");
    d.pickUpTemplate = k.Required<std::string>("template");
    if (!IsPickUpTemplate(d.pickUpTemplate)) k.Fail("template", PickUpTemplateNamesHint());
    d.mass = k.Field("mass", 1.0f, Range<float>::Between(0.0f, 100.0f));
    kinds.push_back(std::move(d));
  }
  for (const ConfigReader& p : r.Items("payout")) {
    Gameplay::PickUpConfigItemData entry;
    // Points into the kinds list filled above, so kinds must not be added once payouts are read.
    entry.pickUpData =
        p.Reference("pickUp", "pick-up kind", [&c](const std::string& n) { return c.pickUps.FindPickUpData(n); });
    // Power-ups come with the power-up inventory; until then naming one is an error, not silence.
    if (p.Has("powerUp")) p.Fail("powerUp", "no power-up: none is configured yet");
    // The currency is optional; without one, the item keeps its default. The pointer found here
    // leads into c.currencies, so currencies must be loaded before pick-ups and not replaced
    // afterwards.
    if (p.Has("currency"))
      entry.item = p.Reference("currency", "currency",
                               [&c](const std::string& n) { return c.currencies.GetCurrencyDataById(n); });
    c.pickUps.items.push_back(entry);
  }
}

// Deposits release pick-ups by name: each must be a known kind.
void CheckDepositPickUps(const ConfigReader& cave, const GameConfig& c) {
  const auto items = cave.Items("tileResources");
  // ReadCave adds one kind per file item in the same order, so item i and kind i are the same
  // deposit. The items are needed only to report an error at the right place. A deposit with an
  // empty name releases no named kind and is skipped.
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string& name = c.tileResources.tileResources[i].pickUpData;
    if (!name.empty() && !c.pickUps.FindPickUpData(name)) items[i].Fail("pickUp", "the name of a known pick-up kind");
  }
}
} // namespace

void GameConfig::ApplyTo(Gameplay::TileManager& m) const {
  // The three data sets are handed over as pointers, not copies, so this GameConfig must outlive
  // the manager's use of them. The settings below are plain values that the manager can change
  // without touching the configuration.
  m.tileConfigData = &tiles;
  m.tileResourceConfigData = &tileResources;
  m.pickUpConfigData = &pickUps;
  m.unknownTileEnabled = tileSettings.unknownTileEnabled;
  m.visibleAreaWidth = tileSettings.visibleAreaWidth;
  m.visibleAreaHeight = tileSettings.visibleAreaHeight;
}

void GameConfig::ApplyTo(Gameplay::CaveGenerator& g) const {
  g.debugEnabled = cave.debugEnabled;
  g.verticalWalkCount = cave.verticalWalkCount;
  g.centerWalkCount = cave.centerWalkCount;
  g.topWalkCount = cave.topWalkCount;
  g.roomSize = cave.roomSize;
  g.minMaxTileResourceChunkPerRoom = cave.minMaxTileResourceChunkPerRoom;
  g.minMaxTileResourcePerChunk = cave.minMaxTileResourcePerChunk;
  // These lists are copied, but the resource pointers inside the entries still lead into this
  // GameConfig's tileResources, so it has to stay alive as long as the generator.
  g.tileResourceGenDataList = cave.tileResourceGenDataList;
  g.tileResourceQuantity = cave.tileResourceQuantity;
  g.tileResourceConfigData = &tileResources;
}

void GameConfig::Load(const std::filesystem::path& directory) {
  // Built on the heap so that the move at the end passes on the pointer and leaves the object
  // where it is. Pointers between its parts stay valid that way.
  auto config = std::make_unique<GameConfig>();
  ReadGameplay(ConfigReader::Open(directory, "gameplay"), config->gameplay);
  ReadCave(ConfigReader::Open(directory, "cave"), *config);
  ReadTiles(ConfigReader::Open(directory, "tiles"), *config);
  // Read before the pick-ups, whose payouts look currencies up by id.
  config->currencies = Gameplay::Data::CurrencyConfigData::Read(ConfigReader::Open(directory, "currencies"));
  ReadHero(ConfigReader::Open(directory, "hero"), *config);
  ReadPickUps(ConfigReader::Open(directory, "pickups"), *config);
  // Opens the cave file a second time, because deposits can be checked against pick-up kinds only
  // after ReadPickUps has run.
  CheckDepositPickUps(ConfigReader::Open(directory, "cave"), *config);
  // Reached only when all the files were accepted, so an exception on the way leaves the
  // configuration in use untouched. The old one is destroyed here, so managers and generators set
  // up through ApplyTo must not use it past this point.
  g_config = std::move(config);
}

const GameConfig& GameConfig::Get() {
  // Asking too early is a mistake in the program's start order, not in the data, hence a
  // logic_error.
  if (!g_config) throw std::logic_error("The game's configuration was not loaded");
  return *g_config;
}

std::filesystem::path GameConfig::DefaultDirectory() {
  return Engine::AssetFolder::Path(std::filesystem::path(DRILLER_SOURCE_DIR) / "assets") / "config";
}

} // namespace Content
