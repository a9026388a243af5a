/*
 * Turns a position in the objective list into its record and a record back into its position, for
 * callers that keep only the number.
 */
#include "gameplay/objectives/ObjectiveConfigData.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Gameplay {

const ObjectiveData& ObjectiveConfigData::GetObjectiveAt(int32_t index) const {
  // The sign is tested first: cast to size_t, -1 would become a huge number.
  if (index < 0 || static_cast<size_t>(index) >= objectives.size())
    throw std::out_of_range(fmt::format("Objective {0} is not in the objective list of {1}", index, objectives.size()));
  return *objectives[static_cast<size_t>(index)];
}

int32_t ObjectiveConfigData::GetObjectiveIndex(const ObjectiveData* objectiveData) const {
  for (size_t i = 0; i < objectives.size(); ++i)
    if (objectives[i].get() == objectiveData) return static_cast<int32_t>(i);
  return -1;
}

} // namespace Gameplay
