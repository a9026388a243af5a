/*
 * Gathers the run's counters and the timing figures handed in by the caller into one compact line
 * of JSON text.
 */
#include "autoplay/AutoplaySummary.h"

#include <nlohmann/json.hpp>

namespace Autoplay {

std::string AutoplaySummary::ToJson(uint64_t frames, double simSeconds, double wallSeconds) const {
  // ordered_json prints keys in insertion order; the plain json type would sort them by name.
  nlohmann::ordered_json j;
  j["frames"] = frames;
  j["sim_seconds"] = simSeconds;
  j["wall_seconds"] = wallSeconds;
  j["tiles_broken"] = tilesBroken;
  j["pickups_delivered"] = pickUpsDelivered;
  j["waves_completed"] = wavesCompleted;
  j["enemies_killed"] = enemiesKilled;
  j["camp_hp"] = campHp;
  j["upgrades_bought"] = upgradesBought;
  j["powerups_used"] = powerUpsUsed;
  j["tiles_blasted"] = tilesBlasted;
  j["objective_progress"] = objectiveProgress;
  // Created before the loop, so an empty balance list still prints {} instead of dropping the key.
  j["resource_balance"] = nlohmann::ordered_json::object();
  for (const auto& [uid, amount] : resourceBalance) j["resource_balance"][uid] = amount;
  j["chapter"] = chapter;
  j["result"] = result ? nlohmann::ordered_json(*result) : nlohmann::ordered_json();
  j["coins_earned"] = coinsEarned;
  return j.dump();
}

} // namespace Autoplay
