#pragma once
#include "autoplay/CavePathfinder.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "gameplay/cave/IntRect.h"
#include "gameplay/cave/IntVec2.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Gameplay {
class HeroController;
class HeroPickUpController;
class TileManager;
class PickUpManager;
class Map;
class TileResourceMap;
class DropAreaController;
class PickUpController;
} // namespace Gameplay
namespace Kiv::Currency {
class CurrencyModel;
}
namespace Kiv::Inputs {
class SingleJoystick;
}
namespace Kiv::Injection {
class Injector;
}

namespace Autoplay {

struct AutoplaySummary;

// Plays one gameplay scene's dig run through the joystick's pointer path, as a finger would:
// digs toward the nearest deposit, collects the pick-ups, flies back to the drop area and
// delivers, repeats; once no deposit is reachable it waits at the camp. The scene's objects are
// found by type, its bindings through the injector; what it achieves is added to the summary.
class DigPilot {
public:
  DigPilot(std::shared_ptr<Kiv::Injection::Injector> injector, AutoplaySummary& summary);
  ~DigPilot();
  DigPilot(const DigPilot&) = delete;
  DigPilot& operator=(const DigPilot&) = delete;

  // False while the scene has no hero to fly (not a gameplay scene, or not built yet).
  bool Update();

  // A place the hero goes before anything else (the defend zone, an upgrade area), or none.
  void SetErrand(std::optional<glm::vec3> place);
  // Where the hero is, once the scene's hero is found.
  std::optional<glm::vec3> HeroPosition() const;
  // Lifts the finger, so another pilot can take the screen.
  void ReleasePointer();

  // For the power-up presser: whether it digs towards a deposit, how many cells of its path lie
  // ahead, and how many of the next `cells` of them are rock still to dig.
  bool DiggingToDeposit() const { return _goal == Goal::Deposit; }
  size_t PathCellsAhead() const { return _pathIndex < _path.size() ? _path.size() - _pathIndex : 0; }
  int TilesAhead(size_t cells) const;

  // What planning has cost so far.
  const CavePathfinder& Pathfinder() const { return _pathfinder; }

private:
  enum class Goal { None, Errand, Deposit, PickUp, Deliver, Camp };

  bool FindScene();
  void ChooseGoal();
  Gameplay::IntRect PlanBounds() const;
  bool PlanTo(Gameplay::IntVec2 goal);
  bool PlanToDeposit();
  int StepCost(Gameplay::IntVec2 cell) const;
  bool IsDeposit(Gameplay::IntVec2 cell) const;
  glm::vec2 SteerDirection();
  void Steer(glm::vec2 direction);
  float ReachOfStick() const;
  void RecordBalance();
  bool ChoosePickUp(const glm::vec3& from, glm::vec3& out);
  void GiveUpOverduePickUp(float dt);
  void Refuse(const Gameplay::PickUpController* pickUp);
  bool IsRefused(const Gameplay::PickUpController* pickUp) const;
  bool IsFree(const Gameplay::PickUpController* pickUp, glm::vec3& at) const;
  const Gameplay::PickUpController* NearestFreePickUp(const glm::vec3& from, glm::vec3& out) const;
  Gameplay::IntVec2 HeroCell() const;
  bool IsBuiltOn(const glm::vec3& cell) const;

  Engine::Handle<Gameplay::HeroController> _hero;
  Engine::Handle<Gameplay::HeroPickUpController> _carrier;
  Engine::Handle<Gameplay::TileManager> _tiles;
  Engine::Handle<Gameplay::PickUpManager> _pickUps;
  Engine::Handle<Gameplay::DropAreaController> _dropArea;
  Engine::Handle<Kiv::Inputs::SingleJoystick> _joystick;
  std::shared_ptr<Kiv::Injection::Injector> _injector;
  AutoplaySummary& _summary;
  Gameplay::Map* _map = nullptr;
  Gameplay::TileResourceMap* _resources = nullptr;
  Kiv::Currency::CurrencyModel* _balance = nullptr;
  Engine::EventToken _brokenToken = 0;
  Engine::EventToken _balanceToken = 0;

  std::unordered_set<Gameplay::IntVec2> _openAboveGround;
  CavePathfinder _pathfinder;
  std::vector<Gameplay::IntVec2> _path;
  size_t _pathIndex = 0;
  Goal _goal = Goal::None;
  Gameplay::IntVec2 _goalCell{0, 0};
  int _replanIn = 0;
  std::optional<Gameplay::IntVec2> _errand;
  // Targets are kept until reached or gone: choosing afresh at every replan lets two targets
  // of nearly equal distance take turns, and the hero hovers between them for ever.
  std::optional<Gameplay::IntVec2> _deposit;
  const Gameplay::PickUpController* _pickUp = nullptr;
  // No deposit was reachable, and no tile has broken since: searching again would find none.
  bool _depositsExhausted = false;

  // A pick-up pursued for too long is given up (one jammed where the rope never reaches it
  // would hold the bot for ever) and refused for a while, so the next one is chosen.
  struct Refusal {
    const Gameplay::PickUpController* pickUp = nullptr;
    float until = 0.0f;
  };
  std::array<Refusal, 16> _refused{};
  size_t _nextRefusal = 0;
  float _clock = 0.0f;
  const Gameplay::PickUpController* _timedPickUp = nullptr;
  float _pickUpPursuedFor = 0.0f;

  bool _pointerDown = false;
  glm::vec2 _anchor{0.0f};
  glm::vec2 _lastDirection{0.0f};
  glm::vec3 _lastPosition{0.0f};
  int _stuckFrames = 0;
  int _wiggleFrames = 0;
  bool _leavingPad = false;
  glm::vec2 _wiggle{0.0f};
};

} // namespace Autoplay
