#include "content/config/chapters/ChapterReader.h"

#include "content/icons/GameIcons.h"
#include "gameplay/cave/MapData.h"
#include "home/ChapterConfigData.h"
#include "lib/currency/CurrencyData.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <optional>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

// The number of objectives in objectives.json beside this file, when that file is there.
std::optional<int> ObjectiveCount(const ConfigReader& r) {
  const std::filesystem::path objectives = std::filesystem::path(r.File()).parent_path() / "objectives.json";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(objectives, ec)) return std::nullopt;
  return static_cast<int>(ConfigReader::Open(objectives.parent_path(), "objectives").Items("objectives").size());
}

int ReadObjective(const ConfigReader& c, std::optional<int> objectiveCount) {
  if (!objectiveCount) return c.Required<int>("objective", Range<int>::Between(0, 1000));
  if (*objectiveCount == 0) c.Fail("objective", "an objective, but objectives.json lists none");
  const int index = c.Required<int>("objective");
  if (index < 0 || index >= *objectiveCount)
    c.Fail("objective", fmt::format("an index into the {} objectives of objectives.json (0 to {})", *objectiveCount,
                                    *objectiveCount - 1));
  return index;
}

std::string ReadSprite(const ConfigReader& c) {
  const std::string sprite = c.Field<std::string>("sprite", "star");
  const auto& icons = GameIcons::Names();
  if (std::find(icons.begin(), icons.end(), sprite) == icons.end()) c.Fail("sprite", "one of the game's icons");
  return sprite;
}

Home::ChapterData ReadChapter(const ConfigReader& c, const ConfigRegistry& registry, std::optional<int> objectives,
                              size_t index) {
  Home::ChapterData chapter;
  chapter.Title = c.Field<std::string>("title", fmt::format("Chapter {}", index + 1));
  chapter.Sprite = ReadSprite(c);
  chapter.Objective = ReadObjective(c, objectives);
  // Cave sizes go by their place in cave.json's mapSizes.
  if (c.Has("mapSize")) {
    const int size = c.Required<int>("mapSize", Range<int>::Between(0, 1000));
    chapter.MapData = &registry.Resolve<Gameplay::Data::MapData>(c, "mapSize", fmt::format("{}", size));
  }
  for (const ConfigReader& reward : c.Items("rewards")) {
    Home::RewardData data;
    data.CurrencyData = &registry.Resolve<Kiv::Currency::CurrencyData>(reward, "currency");
    data.Quantity = reward.Required<int>("quantity", Range<int>::Between(0, 1000000));
    chapter.rewards.push_back(data);
  }
  return chapter;
}
} // namespace

void ReadChapters(const ConfigReader& r, ConfigRegistry& registry) {
  auto& config = registry.Emplace<Home::ChapterConfigData>("chapters");
  const auto multiplier = Range<float>::Between(0.0f, 100.0f);
  config.BaseEnemyHpMultiplier = r.Field("baseEnemyHpMultiplier", config.BaseEnemyHpMultiplier, multiplier);
  config.BaseEnemyAttackPowerMultiplier =
      r.Field("baseEnemyAttackPowerMultiplier", config.BaseEnemyAttackPowerMultiplier, multiplier);
  const std::optional<int> objectives = ObjectiveCount(r);
  const auto items = r.Items("chapters");
  // The run start and --chapter take an index, and the save holds one: at most this many.
  if (items.empty() || items.size() > 1000) r.Fail("chapters", "a list of 1 to 1000 chapters");
  for (size_t i = 0; i < items.size(); ++i) config.chapters.push_back(ReadChapter(items[i], registry, objectives, i));
}

} // namespace Content
