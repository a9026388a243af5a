#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Gameplay {
class ObjectiveData;
}
namespace Kiv::Currency {
struct CurrencyData;
}

namespace Home {

// The full amount of one currency that a run reaching its chapter's objective pays.
struct RewardData {
  const Kiv::Currency::CurrencyData* CurrencyData = nullptr;
  int Quantity = 0;
};

// One chapter of the catalogue: what the home screen shows and what its run plays.
struct ChapterData {
  std::string Title;
  std::string Sprite; // the image shown for the chapter, by icon name
  // The run's objective, and its place in the objective list, which is its identity in a run.
  const Gameplay::ObjectiveData* Objective = nullptr;
  int ObjectiveIndex = 0;
  std::vector<RewardData> rewards;

  const std::vector<RewardData>& Rewards() const { return rewards; }
};

// The chapters in play order, and how their enemies grow tougher.
struct ChapterConfigData {
  static constexpr std::string_view AssetKind = "chapter list";

  std::vector<ChapterData> chapters;
  float BaseEnemyHpMultiplier = 1.0f;
  float BaseEnemyAttackPowerMultiplier = 1.0f;

  const std::vector<ChapterData>& Chapters() const { return chapters; }
  int LastChapterIndex() const { return static_cast<int>(chapters.size()) - 1; }
  // Chapter 0 always plays at 1; from there the multiplier grows with the chapter's index once
  // base x index passes 1.
  float EnemyHpMultiplier(int chapterIndex) const { return Scaled(BaseEnemyHpMultiplier, chapterIndex); }
  float EnemyAttackPowerMultiplier(int chapterIndex) const {
    return Scaled(BaseEnemyAttackPowerMultiplier, chapterIndex);
  }

private:
  static float Scaled(float base, int chapterIndex) {
    const float scaled = base * static_cast<float>(chapterIndex);
    return scaled > 1.0f ? scaled : 1.0f;
  }
};

} // namespace Home
