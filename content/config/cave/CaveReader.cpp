#include "content/config/cave/CaveReader.h"

#include "gameplay/cave/CaveGeneratorSettings.h"
#include "gameplay/cave/MapData.h"
#include "gameplay/cave/RoomFlooder.h"
#include "gameplay/pickups/PickUpData.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <vector>

namespace Content {
namespace {
using Gameplay::Data::MapData;
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

// Named by their place in the list: chapters pick a cave size by it.
std::vector<MapData> ReadMapSizes(const ConfigReader& r, ConfigRegistry& registry) {
  std::vector<MapData> sizes;
  for (const ConfigReader& size : r.Items("mapSizes")) {
    MapData m;
    m.width = size.Required<int>("width", Range<int>::Between(4, 400));
    m.height = size.Required<int>("height", Range<int>::Between(4, 2000));
    sizes.push_back(m);
  }
  if (sizes.empty()) sizes.push_back({});
  for (size_t i = 0; i < sizes.size(); ++i) registry.Emplace<MapData>(fmt::format("{}", i)) = sizes[i];
  return sizes;
}

void ReadKinds(const ConfigReader& r, ConfigRegistry& registry, Gameplay::TileResourceConfigData& config) {
  auto& kinds = config.tileResources;
  const auto kindItems = r.Items("tileResources");
  kinds.reserve(kindItems.size()); // the registry and the generator's tables point into this list
  for (const ConfigReader& k : kindItems) {
    Gameplay::TileResourceData d;
    d.name = k.Required<std::string>("name");
    if (registry.Find<Gameplay::TileResourceData>(d.name)) k.Fail("name", "a name not used before");
    d.tileResourceTemplate = k.Field<std::string>("template", "");
    // Deposits release pick-ups by name: each must be a known kind (none for an empty name).
    d.pickUpData = k.Field<std::string>("pickUp", "");
    if (!d.pickUpData.empty()) registry.Resolve<Gameplay::PickUpData>(k, "pickUp", d.pickUpData);
    kinds.push_back(std::move(d));
    registry.AddPart(kinds.back().name, kinds.back());
  }
}

// [min, max) pairs written as two-element lists.
Gameplay::IntVec2 ReadRange(const ConfigReader& r, std::string_view name, Gameplay::IntVec2 fallback, int32_t max) {
  if (!r.Has(name)) return fallback;
  auto v = r.List<int>(name);
  if (v.size() != 2 || v[0] < 0 || v[1] <= v[0] || v[1] > max)
    r.Fail(name, fmt::format("[min, max) with 0 <= min < max <= {}", max));
  return {v[0], v[1]};
}

void ReadWalks(const ConfigReader& gen, Gameplay::CaveGeneratorSettings& s) {
  // With these bounds the largest cave allowed generates in well under a second.
  s.debugEnabled = gen.Field("debugEnabled", s.debugEnabled);
  const auto walks = Range<int>::Between(0, 1000);
  s.verticalWalkCount = gen.Field("verticalWalkCount", s.verticalWalkCount, walks);
  s.centerWalkCount = gen.Field("centerWalkCount", s.centerWalkCount, walks);
  s.topWalkCount = gen.Field("topWalkCount", s.topWalkCount, walks);
  s.roomSize = ReadRange(gen, "roomSize", s.roomSize, 1000);
  s.minMaxTileResourceChunkPerRoom = ReadRange(gen, "tileResourceChunksPerRoom", s.minMaxTileResourceChunkPerRoom, 100);
  // A cluster grows onto its seed's four sides; a larger draw only repeats them.
  s.minMaxTileResourcePerChunk = ReadRange(gen, "tileResourcesPerChunk", s.minMaxTileResourcePerChunk, 8);
}

void ReadGeneration(const ConfigReader& r, const ConfigRegistry& registry, Gameplay::CaveGeneratorSettings& s) {
  for (const ConfigReader& g : r.Items("generation")) {
    Gameplay::TileResourceGenData data;
    data.startDepth = g.Field("startDepth", 1, Range<int>::Between(0, Gameplay::RoomFlooder::MaxPasses));
    for (const ConfigReader& item : g.Items("loot")) {
      Kiv::Data::LootTableItemData<Gameplay::TileResourceData> entry;
      entry.weight = item.Required<int>("weight", Range<int>::Between(0, 1000000));
      entry.lootData.lootType = registry.ResolveOptional<Gameplay::TileResourceData>(item, "resource");
      entry.lootData.quantity = item.Field("quantity", 1, Range<int>::Between(0, 1000));
      data.tileResources.items.push_back(entry);
    }
    s.tileResourceGenDataList.push_back(std::move(data));
  }
}

// A room's index is at most one past the number of carved cells, the walks carve at most one
// cell per step (the trunk only inside the cave's size), and the flooder stops after
// MaxPasses rooms: no cave of these settings has a deeper room.
int32_t DeepestRoomIndex(const Gameplay::CaveGeneratorSettings& s, const std::vector<MapData>& sizes) {
  int64_t deepest = 1;
  for (const MapData& size : sizes) {
    const int64_t width = size.width, height = size.height;
    const int64_t trunk = std::min(int64_t{s.verticalWalkCount} * height, width * height);
    const int64_t sideWalks = (int64_t{s.centerWalkCount} + s.topWalkCount) * width;
    deepest = std::max(deepest, trunk + sideWalks + 1);
  }
  return static_cast<int32_t>(std::min<int64_t>(deepest, Gameplay::RoomFlooder::MaxPasses));
}

// The curve is monotonic in the room index, so its two ends bound every deposit it makes.
void CheckQuantityCurve(const ConfigReader& q, const Gameplay::TileResourceQuantityData& data, int32_t deepest) {
  constexpr auto max = Gameplay::TileResourceQuantityData::MaxQuantity;
  for (const int32_t room : {1, deepest}) {
    const float quantity = data.RawQuantityAt(room);
    if (quantity >= 0.0f && quantity < static_cast<float>(max + 1)) continue;
    q.Fail("maxExtraPerDepth",
           fmt::format("a curve that keeps deposits between 0 and {} units from room 1 to room {}, the deepest "
                       "room these caves can reach (startQuantity + BaseValue * Coeff^room is {} at room {})",
                       max, deepest, quantity, room));
  }
}

void ReadQuantities(const ConfigReader& r, const ConfigRegistry& registry, Gameplay::CaveGeneratorSettings& s,
                    int32_t deepest) {
  for (const ConfigReader& q : r.Items("quantities")) {
    Gameplay::TileResourceQuantityData data;
    data.tileResourceData = &registry.Resolve<Gameplay::TileResourceData>(q, "resource");
    const float maxQuantity = Gameplay::TileResourceQuantityData::MaxQuantity;
    data.startQuantity = q.Field("startQuantity", 1.0f, Range<float>::Between(0.0f, maxQuantity));
    // A negative BaseValue with a Coeff below 1 makes deposits grow towards startQuantity.
    const ConfigReader extra = q.Child("maxExtraPerDepth");
    data.maxExtraPerDepth.BaseValue = extra.Field("BaseValue", 0.0f, Range<float>::Between(-1000.0f, 1000.0f));
    data.maxExtraPerDepth.Coeff = extra.Field("Coeff", 1.0f, Range<float>::Between(0.0f, 10.0f));
    CheckQuantityCurve(q, data, deepest);
    s.tileResourceQuantity.push_back(data);
  }
}
} // namespace

void ReadCave(const ConfigReader& r, ConfigRegistry& registry) {
  const std::vector<MapData> sizes = ReadMapSizes(r, registry);
  auto& kinds = registry.Emplace<Gameplay::TileResourceConfigData>("cave");
  ReadKinds(r, registry, kinds);
  auto& settings = registry.Emplace<Gameplay::CaveGeneratorSettings>("cave");
  settings.tileResourceConfigData = &kinds;
  ReadWalks(r.Child("generator"), settings);
  ReadGeneration(r, registry, settings);
  ReadQuantities(r, registry, settings, DeepestRoomIndex(settings, sizes));
}

} // namespace Content
