/*
 * Turns each entry of the objective list into the ObjectiveData subclass that its kind names. A
 * table maps the kind to a function that reads the subclass's own fields, ReadObjective adds the
 * fields shared by all kinds, and ReadObjectives gives the result to the config and registers it
 * by name. Tiles, deposit kinds, stats and map sizes are looked up in the registry, so they must
 * be read first.
 */
#include "content/config/objectives/ObjectiveReader.h"

#include "gameplay/cave/MapData.h"
#include "gameplay/cave/TileResourceData.h"
#include "gameplay/objectives/BreakTileObjectiveData.h"
#include "gameplay/objectives/ObjectiveConfigData.h"
#include "gameplay/objectives/ReachDepthObjectiveData.h"
#include "gameplay/objectives/TileCountObjectiveData.h"
#include "gameplay/objectives/TileResourceObjectiveData.h"
#include "gameplay/objectives/TimeObjectiveData.h"
#include "gameplay/objectives/WaveCountObjectiveData.h"
#include "gameplay/stats/Stat.h"
#include "gameplay/tiles/TileConfigData.h"

#include <fmt/format.h>
#include <memory>
#include <set>

namespace Content {
namespace {
using Gameplay::ObjectiveData;
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

// A fraction with both ends included, used for normalized depths and for the normalized tile
// count.
const auto Share = Range<float>::Between(0.0f, 1.0f);

std::unique_ptr<ObjectiveData> ReadBreakTile(const ConfigReader& r, const ConfigRegistry& registry) {
  auto data = std::make_unique<Gameplay::BreakTileObjectiveData>();
  data->tileController = r.Required<std::string>("tileController");
  // A tile type of 0 is treated as an unknown name, so the tile config must already be registered.
  if (registry.Get<Gameplay::TileConfigData>("tiles").GetObjectiveTileType(data->tileController) == 0)
    r.Fail("tileController", "one of the objectiveTiles of tiles.json");
  data->minNormalizedDepth = r.Field("minNormalizedDepth", data->minNormalizedDepth, Share);
  data->maximumNormalizedDepth = r.Field("maximumNormalizedDepth", data->maximumNormalizedDepth, Share);
  // Compares the values after fallbacks are applied, so an entry that sets only the minimum is
  // checked against the default maximum. Equal depths pass; 0.5 with 0.4 fails.
  if (data->maximumNormalizedDepth < data->minNormalizedDepth)
    r.Fail("maximumNormalizedDepth", fmt::format("at least minNormalizedDepth ({})", data->minNormalizedDepth));
  data->quantity = r.Field("quantity", data->quantity, Range<int>::Between(0, 50));
  data->multiplier = r.Field("multiplier", data->multiplier, Range<float>::Between(0.01f, 10000.0f));
  data->stat = registry.ResolveOptional<Gameplay::Stats::Stat>(r, "stat");
  return data;
}

// The registry parameter is unused but keeps the signature that Kind::Read expects.
std::unique_ptr<ObjectiveData> ReadReachDepth(const ConfigReader& r, const ConfigRegistry&) {
  auto data = std::make_unique<Gameplay::ReachDepthObjectiveData>();
  data->depth = r.Field("depth", data->depth, Range<int>::Between(1, 10000));
  return data;
}

std::unique_ptr<ObjectiveData> ReadTileCount(const ConfigReader& r, const ConfigRegistry&) {
  auto data = std::make_unique<Gameplay::TileCountObjectiveData>();
  data->normalizedCount = r.Field("normalizedCount", data->normalizedCount, Share);
  return data;
}

std::unique_ptr<ObjectiveData> ReadTileResource(const ConfigReader& r, const ConfigRegistry& registry) {
  auto data = std::make_unique<Gameplay::TileResourceObjectiveData>();
  data->tileResourceData = &registry.Resolve<Gameplay::TileResourceData>(r, "tileResource");
  data->quantity = r.Field("quantity", data->quantity, Range<int>::Between(1, 500));
  // Falls back to the deposit kind's own name, so the kind has to be resolved first.
  data->resourceName = r.Field<std::string>("resourceName", data->tileResourceData->name);
  data->minNormalizedDepth = r.Field("minNormalizedDepth", data->minNormalizedDepth, Share);
  return data;
}

std::unique_ptr<ObjectiveData> ReadTime(const ConfigReader& r, const ConfigRegistry&) {
  auto data = std::make_unique<Gameplay::TimeObjectiveData>();
  data->time = r.Field("time", data->time, Range<float>::Between(0.1f, 600.0f));
  return data;
}

std::unique_ptr<ObjectiveData> ReadWaveCount(const ConfigReader& r, const ConfigRegistry&) {
  auto data = std::make_unique<Gameplay::WaveCountObjectiveData>();
  data->waveCount = r.Field("waveCount", data->waveCount, Range<int>::Between(1, 1000));
  return data;
}

struct Kind {
  const char* Name;
  std::unique_ptr<ObjectiveData> (*Read)(const ConfigReader&, const ConfigRegistry&);
};
// A new kind needs a row here and its name in the error text at the end of ReadObjective, which is
// written by hand.
constexpr Kind Kinds[] = {{"BreakTile", ReadBreakTile}, {"ReachDepth", ReadReachDepth},
                          {"TileCount", ReadTileCount}, {"TileResource", ReadTileResource},
                          {"Time", ReadTime},           {"WaveCount", ReadWaveCount}};

// The kind's own fields are read before the shared ones, so an entry with errors in both reports
// the kind's field first.
std::unique_ptr<ObjectiveData> ReadObjective(const ConfigReader& r, const ConfigRegistry& registry) {
  const std::string kind = r.Required<std::string>("kind");
  for (const Kind& k : Kinds)
    if (kind == k.Name) {
      std::unique_ptr<ObjectiveData> data = k.Read(r, registry);
      data->name = r.Required<std::string>("name");
      data->fontSpriteName = r.Field<std::string>("fontSpriteName", "");
      data->mapData = registry.ResolveOptional<Gameplay::Data::MapData>(r, "mapData");
      return data;
    }
  // Reached only when no row matches. Fail throws, so no return value is needed after it.
  r.Fail("kind", "one of BreakTile, ReachDepth, TileCount, TileResource, Time and WaveCount");
}
} // namespace

void ReadObjectives(const ConfigReader& r, ConfigRegistry& registry) {
  auto& config = registry.Emplace<Gameplay::ObjectiveConfigData>("objectives");
  std::set<std::string> names;
  for (const ConfigReader& item : r.Items("objectives")) {
    std::unique_ptr<ObjectiveData> data = ReadObjective(item, registry);
    // The set's insert reports false for a name it already holds, so the second of two entries
    // with the same name fails.
    if (!names.insert(data->name).second) item.Fail("name", "a name no other objective has");
    // The move leaves data empty, so the registration below goes through the list's last element.
    // It refers to the heap object, which stays in place when the list grows, since only the
    // owning pointers move.
    config.objectives.push_back(std::move(data));
    registry.AddPart(config.objectives.back()->name, *config.objectives.back());
  }
  // Chapters must pick an objective by index, and an empty list would leave them no valid one.
  if (config.objectives.empty()) r.Fail("objectives", "a list of at least one objective");
}

} // namespace Content
