#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/InjectPoints.h"

namespace Gameplay {

struct GameInfo;
struct ObjectiveConfigData;
class ObjectiveInitializer;

// Makes the run's one objective controller, forwards its completion and answers for its
// progress, which also scales the chapter's rewards after the run ends.
class ObjectiveManager final : public Engine::Component {
  KIV_INJECTABLE(ObjectiveManager);

public:
  // Editor-set.
  const ObjectiveConfigData* objectiveConfigData = nullptr;

  // Raised each time the live controller completes.
  Engine::Event<> OnComplete;

  // Makes this run's controller once the run's GameInfo is bound (checked once per frame).
  // An objective index outside the list throws std::out_of_range; the objective then never
  // completes.
  void Run();
  // The live controller's progress; 0 before Run has made it (nothing is achieved yet).
  float GetNormalizedProgress() const;
  // Debug: completes the live objective; nothing before Run has made it.
  void ForceWin();
  // The live controller, or null before Run has made it.
  ObjectiveInitializer* Objective() const { return _objectiveInitializer; }

private:
  void CreateObjective();

  GameInfo* _gameInfo = nullptr;
  ObjectiveInitializer* _objectiveInitializer = nullptr;
};

KIV_INJECT_POINTS(ObjectiveManager, void, KIV_INJECT(_gameInfo));

} // namespace Gameplay
