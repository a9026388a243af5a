/*
 * Routes each read or write of a stat to the owner registered for it, so registration must come
 * first.
 */
#include "gameplay/stats/StatManager.h"

#include <stdexcept>

namespace Gameplay::Stats {

// Stores plain pointers, so stat and owner must outlive their use here. A duplicate throws and the
// first owner stays.
void StatManager::RegisterStatOwner(const Stat& stat, IStatOwner& owner) {
  if (!_statOwners.emplace(&stat, &owner).second)
    throw std::invalid_argument("Stat " + stat.Name() + " is already registered");
}

IStatOwner& StatManager::OwnerOf(const Stat& stat) const {
  auto it = _statOwners.find(&stat);
  if (it == _statOwners.end()) throw std::out_of_range("Stat " + stat.Name() + " is not registered");
  return *it->second;
}

void StatManager::Set(const Stat& stat, float value) { stat.Set(value, OwnerOf(stat)); }
float StatManager::Get(const Stat& stat) const { return stat.Get(OwnerOf(stat)); }
// Adds to the stored value: 1 changed by 0.5 becomes 1.5.
void StatManager::Change(const Stat& stat, float delta) {
  IStatOwner& owner = OwnerOf(stat);
  stat.Set(stat.Get(owner) + delta, owner);
}

} // namespace Gameplay::Stats
