#pragma once
#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/objectives/TimeObjectiveController.h"

#include <string>

namespace Gameplay {

// Hold out for a time, in minutes.
class TimeObjectiveData final : public ObjectiveDataOf<TimeObjectiveController> {
public:
  static constexpr const char* Description = "Survive for {0}";

  float time = 5.0f;

  std::string GetDescription() const override;
};

} // namespace Gameplay
