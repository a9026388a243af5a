#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Autoplay {

// What the bot achieved, printed by the runner as one JSON line.
struct AutoplaySummary {
  int64_t tilesBroken = 0;
  int64_t pickUpsDelivered = 0;
  int64_t wavesCompleted = 0;
  // Killed by the turret: an enemy that dies striking the camp does not count.
  int64_t enemiesKilled = 0;
  // The lowest share of its maximum health the camp fell to in any run (full before any run).
  double campHp = 1.0;
  int64_t upgradesBought = 0;
  int64_t powerUpsUsed = 0;
  // Broken by bombs' blasts.
  int64_t tilesBlasted = 0;
  // The run's objective progress as last seen (0 to 1, and past 1 for a progress not clamped).
  double objectiveProgress = 0.0;
  // The run's resource balances as last seen, in the order the currencies first appeared.
  std::vector<std::pair<std::string, double>> resourceBalance;
  // The last run's chapter, numbered from 1 as --chapter takes it, and its result ("Win",
  // "Lose" or "GaveUp"; none while it goes on).
  int64_t chapter = 1;
  std::optional<std::string> result;
  // Coins the runs paid into the player's balance.
  double coinsEarned = 0.0;

  // {"frames":N,"sim_seconds":S,"wall_seconds":W,"tiles_broken":T,"pickups_delivered":P,
  //  "waves_completed":W,"enemies_killed":K,"camp_hp":H,"upgrades_bought":U,"powerups_used":P,
  //  "tiles_blasted":B,
  //  "objective_progress":O,"resource_balance":{"<uid>":amount,...},"chapter":C,
  //  "result":"Win"|"Lose"|"GaveUp"|null,"coins_earned":N}
  std::string ToJson(uint64_t frames, double simSeconds, double wallSeconds) const;
};

} // namespace Autoplay
