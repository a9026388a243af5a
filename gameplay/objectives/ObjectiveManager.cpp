#include "gameplay/objectives/ObjectiveManager.h"

#include "gameplay/objectives/ObjectiveConfigData.h"
#include "gameplay/objectives/ObjectiveInitializer.h"
#include "gameplay/run/GameInfo.h"
#include "lib/toolbox/RoutineExtensions.h"

#include <stdexcept>

namespace Gameplay {

void ObjectiveManager::Run() {
  Kiv::Toolbox::RoutineExtensions::WaitUntil(
      *this, [this] { return _gameInfo != nullptr; }, [this] { CreateObjective(); });
}

void ObjectiveManager::CreateObjective() {
  if (!objectiveConfigData) throw std::logic_error("ObjectiveManager has no objective list");
  const ObjectiveData& data = objectiveConfigData->GetObjectiveAt(_gameInfo->objectiveIndex);
  _objectiveInitializer = &data.CreateCommand(GetTransform());
  _objectiveInitializer->OnComplete.Subscribe([this] { OnComplete.Raise(); });
}

// Before the controller exists nothing is achieved; reading 0 keeps a run that ends before
// play (the camp falling in its intro) from failing while it reckons its rewards.
float ObjectiveManager::GetNormalizedProgress() const {
  return _objectiveInitializer ? _objectiveInitializer->GetNormalizedProgress() : 0.0f;
}

void ObjectiveManager::ForceWin() {
  if (_objectiveInitializer) _objectiveInitializer->ForceWin();
}

} // namespace Gameplay
