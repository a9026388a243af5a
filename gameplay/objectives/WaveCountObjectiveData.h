#pragma once
#include "gameplay/objectives/ObjectiveData.h"
#include "gameplay/objectives/WaveCountObjectiveController.h"

#include <cstdint>
#include <string>

namespace Gameplay {

// Hold out until this many waves have ended.
class WaveCountObjectiveData final : public ObjectiveDataOf<WaveCountObjectiveController> {
public:
  static constexpr const char* Description = "Survive {0} waves!";

  int32_t waveCount = 3;

  std::string GetDescription() const override;
};

} // namespace Gameplay
