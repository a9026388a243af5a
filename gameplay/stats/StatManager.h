#pragma once
#include "gameplay/stats/Stat.h"

#include <unordered_map>

namespace Gameplay::Stats {

// The run's stat registry: which owner stores each stat asset.
class StatManager {
public:
  // Throws std::invalid_argument when the stat is already registered.
  void RegisterStatOwner(const Stat& stat, IStatOwner& owner);
  // These throw std::out_of_range for a stat that was never registered.
  void Set(const Stat& stat, float value);
  float Get(const Stat& stat) const;
  void Change(const Stat& stat, float delta);
  bool IsRegistered(const Stat& stat) const { return _statOwners.count(&stat) != 0; }

private:
  IStatOwner& OwnerOf(const Stat& stat) const;
  std::unordered_map<const Stat*, IStatOwner*> _statOwners;
};

} // namespace Gameplay::Stats
