#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Autoplay {

// What the bot achieved, printed by the runner as one JSON line.
struct AutoplaySummary {
  int64_t tilesBroken = 0;
  int64_t pickUpsDelivered = 0;
  // The run's resource balances as last seen, in the order the currencies first appeared.
  std::vector<std::pair<std::string, double>> resourceBalance;

  // {"frames":N,"sim_seconds":S,"wall_seconds":W,"tiles_broken":T,"pickups_delivered":P,
  //  "resource_balance":{"<uid>":amount,...}}
  std::string ToJson(uint64_t frames, double simSeconds, double wallSeconds) const;
};

} // namespace Autoplay
