/*
 * Builds the chapter catalogue and links each chapter to objects registered earlier. Objectives
 * and currencies are held as pointers, so both must be read before the chapters and must outlive
 * the catalogue.
 */
#include "content/config/chapters/ChapterReader.h"

#include "content/icons/GameIcons.h"
#include "gameplay/objectives/ObjectiveConfigData.h"
#include "home/ChapterConfigData.h"
#include "lib/currency/CurrencyData.h"

#include <algorithm>
#include <fmt/format.h>

namespace Content {
namespace {
using Kiv::Config::ConfigReader;
using Kiv::Config::ConfigRegistry;
using Kiv::Config::Range;

// Runs know their objective by its place in the objective list.
int ReadObjective(const ConfigReader& c, const Gameplay::ObjectiveConfigData& objectives) {
  // With 3 objectives, 0 to 2 pass while -1 and 3 fail.
  const int count = static_cast<int>(objectives.objectives.size());
  const int index = c.Required<int>("objective");
  if (index < 0 || index >= count)
    c.Fail("objective", fmt::format("an index into the {} objectives of objectives.json (0 to {})", count, count - 1));
  return index;
}

// The fallback "star" goes through the same check as a written name, so the icon list must contain
// it even if no chapter asks for it.
std::string ReadSprite(const ConfigReader& c) {
  const std::string sprite = c.Field<std::string>("sprite", "star");
  const auto& icons = GameIcons::Names();
  if (std::find(icons.begin(), icons.end(), sprite) == icons.end()) c.Fail("sprite", "one of the game's icons");
  return sprite;
}

Home::ChapterData ReadChapter(const ConfigReader& c, const ConfigRegistry& registry,
                              const Gameplay::ObjectiveConfigData& objectives, size_t index) {
  Home::ChapterData chapter;
  // The index counts from 0 but titles count from 1: an untitled first entry becomes "Chapter 1".
  chapter.Title = c.Field<std::string>("title", fmt::format("Chapter {}", index + 1));
  chapter.Sprite = ReadSprite(c);
  // ReadObjective rejects a bad index, so the lookup below gets one inside the list. The chapter
  // keeps both the index and the pointer.
  chapter.ObjectiveIndex = ReadObjective(c, objectives);
  chapter.Objective = &objectives.GetObjectiveAt(chapter.ObjectiveIndex);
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
  const auto& objectives = registry.Get<Gameplay::ObjectiveConfigData>("objectives");
  const auto items = r.Items("chapters");
  // The run start and --chapter take an index, and the save holds one: at most this many.
  if (items.empty() || items.size() > 1000) r.Fail("chapters", "a list of 1 to 1000 chapters");
  // The catalogue keeps the file's order, so reordering the chapters changes what an index means.
  for (size_t i = 0; i < items.size(); ++i) config.chapters.push_back(ReadChapter(items[i], registry, objectives, i));
}

} // namespace Content
