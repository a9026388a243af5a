#pragma once
#include "gameplay/stats/StatValue.h"

#include <optional>
#include <string>
#include <vector>

namespace Gameplay {

namespace Data {
struct MapData;
}

enum class GameResult { Win = 0, Lose = 1, GaveUp = 2 };

struct RewardInfo {
  std::string currencyId;
  int quantity = 0;
};

// The hand-over record between home and a run: the home manager fills it before loading the
// gameplay scene, the run driver writes the result into it before going home.
struct GameInfo {
  int chapterIndex = 0;
  int objectiveIndex = 0;
  std::vector<RewardInfo> rewards;
  std::vector<Stats::StatModifierInfo> Modifiers;
  std::optional<::Gameplay::GameResult> GameResult;
  bool tutorialEnabled = false;
  float enemyHpMultiplier = 1.0f;
  float enemyAttackPowerMultiplier = 1.0f;
  const Data::MapData* mapData = nullptr;
};

} // namespace Gameplay
