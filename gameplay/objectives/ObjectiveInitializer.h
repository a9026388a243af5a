#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Gameplay {

class ObjectiveData;

// The run-time side of one objective: tracks its progress and says when it is achieved.
class ObjectiveInitializer : public Engine::Component {
public:
  Engine::Event<> OnComplete;

  // Hands the controller its record before the controller starts.
  virtual void Initialize(const ObjectiveData* objectiveData) = 0;
  // 0 at the start, 1 at completion; not clamped.
  virtual float GetNormalizedProgress() const = 0;
  // Debug: makes the objective complete.
  virtual void ForceWin() = 0;

protected:
  void NotifyComplete() { OnComplete.Raise(); }
};

} // namespace Gameplay
