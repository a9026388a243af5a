#include "autoplay/DigPilot.h"

#include "autoplay/AutoplaySummary.h"
#include "autoplay/BotPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "frame/Injector.h"
#include "gameplay/cave/Map.h"
#include "gameplay/cave/TileResourceMap.h"
#include "gameplay/hero/DropAreaController.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "gameplay/pickups/PickUpController.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/InjectConstant.h"
#include "gameplay/stats/IStatOwner.h"
#include "gameplay/tiles/PrePopulatedTiles.h"
#include "gameplay/tiles/TileManager.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/input/SingleJoystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Autoplay {
using Gameplay::IntVec2;

namespace {
constexpr int ReplanFrames = 20;
constexpr int DigCost = 5;
constexpr float PickUpSearchRadius = 14.0f;
// Game seconds of pursuit before a pick-up is given up. A plain cap rather than one scaled by
// path length: a pick-up lies within PickUpSearchRadius, so even a dug approach takes a few
// seconds, and the cap leaves a wide margin over it. Deposits need no such guard: a deposit
// the path reaches is mined by getting there, and deep ones take honest trips of minutes.
constexpr float PickUpTimeLimit = 20.0f;
// Longer than giving up, in turn, every pick-up one deposit scatters, so they are not retried
// in a ring while the cave has other work.
constexpr float RefusalSeconds = 300.0f;

IntVec2 CellOf(const glm::vec3& p) { return IntVec2::ToIntVec2(p); }
} // namespace

DigPilot::DigPilot(std::shared_ptr<Kiv::Injection::Injector> injector, AutoplaySummary& summary)
    : _injector(std::move(injector)), _summary(summary) {
  _path.reserve(4096);
}

bool DigPilot::FindScene() {
  using Engine::SceneManager;
  // The bot lives across scenes; outside a run there is no hero, and the other look-ups would
  // scan the scene for nothing every frame.
  _hero = SceneManager::FindObjectOfType<Gameplay::HeroController>();
  if (!_hero) return false;
  _carrier = SceneManager::FindObjectOfType<Gameplay::HeroPickUpController>();
  _tiles = SceneManager::FindObjectOfType<Gameplay::TileManager>();
  _pickUps = SceneManager::FindObjectOfType<Gameplay::PickUpManager>();
  _dropArea = SceneManager::FindObjectOfType<Gameplay::DropAreaController>();
  _joystick = SceneManager::FindObjectOfType<Kiv::Inputs::SingleJoystick>();
  auto& injector = *_injector;
  _map = injector.Get<Gameplay::Map>();
  _resources = injector.Get<Gameplay::TileResourceMap>();
  // The run's controls come up after the intro: until all are there, look again next frame.
  if (!_carrier || !_tiles || !_pickUps || !_dropArea || !_joystick || !_map || !_resources) {
    _hero = nullptr;
    return false;
  }

  if (!_brokenToken)
    _brokenToken = _tiles->OnTileBroken.Subscribe([this](IntVec2) {
      ++_summary.tilesBroken;
      _depositsExhausted = false;
    });
  _balance = injector.Get<Kiv::Currency::CurrencyModel>(Gameplay::InjectConstant::ResourceCurrency);
  if (_balance && !_balanceToken)
    _balanceToken = _balance->OnCurrencyChanged().Subscribe([this](const std::string&) { RecordBalance(); });

  if (auto* open = SceneManager::FindObjectOfType<Gameplay::PrePopulatedTiles>())
    for (Engine::Transform* child : open->GetTransform().Children())
      if (!IsBuiltOn(child->Position())) _openAboveGround.insert(CellOf(child->Position()));
  _openAboveGround.insert(IntVec2(0, 0));
  return true;
}

void DigPilot::RecordBalance() {
  auto& summary = _summary;
  for (const auto& [uid, amount] : _balance->CurrencySave().GetCurrencies()) {
    auto it = std::find_if(summary.resourceBalance.begin(), summary.resourceBalance.end(),
                           [&key = uid](const auto& e) { return e.first == key; });
    double before = it == summary.resourceBalance.end() ? 0.0 : it->second;
    if (amount > before) summary.pickUpsDelivered += static_cast<int64_t>(amount - before + 0.5);
    if (it == summary.resourceBalance.end())
      summary.resourceBalance.emplace_back(uid, amount);
    else
      it->second = amount;
  }
}

// Something solid the hero cannot pass stands in the camp's air there (a deck, a booth).
bool DigPilot::IsBuiltOn(const glm::vec3& cell) const {
  const Engine::LayerMask solid = Engine::Layers::CollisionMask(_hero->GetGameObject().Layer());
  std::array<Engine::Collider*, 4> found{};
  return Engine::Physics::OverlapBox(cell, glm::vec3(0.3f), found, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), solid,
                                     Engine::Physics::Triggers::Ignore) > 0;
}

IntVec2 DigPilot::HeroCell() const { return CellOf(_hero->GetTransform().Position()); }

int DigPilot::StepCost(IntVec2 cell) const {
  if (_openAboveGround.contains(cell)) return 1;
  if (cell.y >= 1) return -1;
  Gameplay::TileInfo info;
  if (!_map->TryGet(cell, info) || !info.CanWalk) return -1;
  return _tiles->IsRemoved(cell) ? 1 : DigCost;
}

int DigPilot::TilesAhead(size_t cells) const {
  int tiles = 0;
  if (!_tiles) return tiles;
  for (size_t i = _pathIndex; i < _path.size() && i < _pathIndex + cells; ++i) tiles += !_tiles->IsRemoved(_path[i]);
  return tiles;
}

bool DigPilot::IsDeposit(IntVec2 cell) const { return _resources->Contains(cell) && !_tiles->IsRemoved(cell); }

const Gameplay::PickUpController* DigPilot::NearestFreePickUp(const glm::vec3& from, glm::vec3& out) const {
  float best = PickUpSearchRadius;
  const Gameplay::PickUpController* nearest = nullptr;
  for (const auto& active : _pickUps->ActivePickUps()) {
    if (!active.PickUp || _carrier->IsPickedUp(active.PickUp) || IsRefused(active.PickUp)) continue;
    glm::vec3 p = active.PickUp->GetTransform().Position();
    float d = glm::distance(p, from);
    if (d < best) {
      best = d;
      out = p;
      nearest = active.PickUp;
    }
  }
  return nearest;
}

// Still lying loose in the cave, wherever it has rolled to.
bool DigPilot::IsFree(const Gameplay::PickUpController* pickUp, glm::vec3& at) const {
  for (const auto& active : _pickUps->ActivePickUps()) {
    if (active.PickUp != pickUp) continue;
    if (_carrier->IsPickedUp(pickUp)) return false;
    at = pickUp->GetTransform().Position();
    return true;
  }
  return false;
}

bool DigPilot::ChoosePickUp(const glm::vec3& from, glm::vec3& out) {
  if (!_pickUp || !IsFree(_pickUp, out)) _pickUp = NearestFreePickUp(from, out);
  return _pickUp != nullptr;
}

Gameplay::IntRect DigPilot::PlanBounds() const {
  Gameplay::IntRect bounds = _map->Bounds();
  for (IntVec2 c : _openAboveGround) bounds = bounds.Union(Gameplay::IntRect(c.x, c.y, 1, 1));
  return bounds;
}

bool DigPilot::PlanTo(IntVec2 goal) {
  const Gameplay::IntRect bounds = PlanBounds();
  _pathIndex = 0;
  _goalCell = goal;
  // A consistent heuristic expands a cell at most once: with the whole area as budget, a
  // failed search means unreachable, not far.
  return _pathfinder.Find(
      HeroCell(), goal, bounds, [this](IntVec2, IntVec2 to) { return StepCost(to); }, _path, bounds.Count());
}

// The deposit chosen earlier while it stands and can be reached; otherwise the nearest one by
// the cost of getting there, searched only when a broken tile may have changed the answer.
bool DigPilot::PlanToDeposit() {
  if (_deposit && IsDeposit(*_deposit) && PlanTo(*_deposit)) return true;
  _deposit.reset();
  if (_depositsExhausted) return false;
  IntVec2 found;
  _pathIndex = 0;
  if (!_pathfinder.FindNearest(
          HeroCell(), PlanBounds(), [this](IntVec2, IntVec2 to) { return StepCost(to); },
          [this](IntVec2 cell) { return IsDeposit(cell); }, _path, found)) {
    _depositsExhausted = true;
    return false;
  }
  _deposit = found;
  _goalCell = found;
  return true;
}

bool DigPilot::IsRefused(const Gameplay::PickUpController* pickUp) const {
  return std::any_of(_refused.begin(), _refused.end(),
                     [&](const Refusal& r) { return r.pickUp == pickUp && r.until > _clock; });
}

void DigPilot::Refuse(const Gameplay::PickUpController* pickUp) {
  _refused[_nextRefusal] = {pickUp, _clock + RefusalSeconds};
  _nextRefusal = (_nextRefusal + 1) % _refused.size();
  _replanIn = 0;
}

// Only time spent going for the pick-up counts: it waits while the load is delivered.
void DigPilot::GiveUpOverduePickUp(float dt) {
  if (_pickUp != _timedPickUp) {
    _timedPickUp = _pickUp;
    _pickUpPursuedFor = 0.0f;
  }
  if (_goal == Goal::PickUp && (_pickUpPursuedFor += dt) > PickUpTimeLimit) {
    Refuse(_pickUp);
    _pickUp = nullptr;
  }
}

void DigPilot::ChooseGoal() {
  auto* carrySize = _injector->Get<Gameplay::Stats::ICarrySizeStatOwner>();
  const int carried = _carrier->GrabbedCount();
  const int limit = carrySize ? std::max(1, static_cast<int>(carrySize->Value())) : 3;
  const glm::vec3 heroPos = _hero->GetTransform().Position();
  const IntVec2 camp = CellOf(_dropArea->GetTransform().Position());
  glm::vec3 pickUp;
  if (_errand && PlanTo(*_errand))
    _goal = Goal::Errand;
  else if (carried < limit && ChoosePickUp(heroPos, pickUp) && PlanTo(CellOf(pickUp)))
    _goal = Goal::PickUp;
  else if (carried > 0 && PlanTo(camp))
    _goal = Goal::Deliver;
  else if (PlanToDeposit())
    _goal = Goal::Deposit;
  else if (PlanTo(camp))
    _goal = Goal::Camp;
  else {
    _goal = Goal::None;
    _path.clear();
  }
}

glm::vec2 DigPilot::SteerDirection() {
  const glm::vec3 p = _hero->GetTransform().Position();
  const glm::vec2 here(p.x, p.y);
  while (_pathIndex < _path.size()) {
    glm::vec2 target(static_cast<float>(_path[_pathIndex].x), static_cast<float>(_path[_pathIndex].y));
    // Close enough to the cell's centre (and not the last cell): aim at the next one.
    if (glm::distance(target, here) < 0.35f && _pathIndex + 1 < _path.size()) {
      ++_pathIndex;
      continue;
    }
    glm::vec2 d = target - here;
    float len = glm::length(d);
    return len > 0.05f ? d / len : glm::vec2(0.0f);
  }
  return glm::vec2(0.0f);
}

void DigPilot::Steer(glm::vec2 direction) {
  using Engine::Input;
  const float reach = ReachOfStick();
  if (glm::length(direction) < 0.01f) {
    ReleasePointer();
    return;
  }
  if (!_pointerDown) {
    glm::ivec2 screen = Input::ScreenSize();
    _anchor = glm::vec2(screen) * glm::vec2(0.3f, 0.3f);
    Input::InjectPointerDown(BotPointer, _anchor);
    _pointerDown = true;
  }
  Input::InjectPointerMove(BotPointer, _anchor + direction * reach);
  _lastDirection = direction;
}

void DigPilot::SetErrand(std::optional<glm::vec3> place) {
  std::optional<IntVec2> cell;
  if (place) cell = CellOf(*place);
  if (cell == _errand) return;
  _errand = cell;
  _replanIn = 0;
}

std::optional<glm::vec3> DigPilot::HeroPosition() const {
  if (!_hero) return std::nullopt;
  return _hero->GetTransform().Position();
}

void DigPilot::ReleasePointer() {
  if (_pointerDown) Engine::Input::InjectPointerUp(BotPointer, _anchor + _lastDirection * ReachOfStick());
  _pointerDown = false;
}

float DigPilot::ReachOfStick() const { return _joystick ? _joystick->Joystick().Settings().maxDistance : 0.0f; }

bool DigPilot::Update() {
  if (!_hero && !FindScene()) return false;
  // The hero is put away while the turret is manned: the finger lifts with it.
  if (!_hero || !_hero->GetGameObject().ActiveInHierarchy()) {
    ReleasePointer();
    return false;
  }

  const float dt = Engine::Time::DeltaTime();
  _clock += dt;
  GiveUpOverduePickUp(dt);
  // Waiting at the camp, the plan only needs the regular look for new work.
  if (--_replanIn <= 0 || (_pathIndex >= _path.size() && _goal != Goal::Camp && _goal != Goal::Errand)) {
    ChooseGoal();
    _replanIn = ReplanFrames;
  }
  glm::vec2 direction = SteerDirection();

  // Stuck against something the plan did not foresee: wiggle sideways for a moment.
  const glm::vec3 p = _hero->GetTransform().Position();
  _stuckFrames = glm::distance(p, _lastPosition) < 0.01f && glm::length(direction) > 0.0f ? _stuckFrames + 1 : 0;
  _lastPosition = p;
  if (_stuckFrames > 45) {
    _wiggleFrames = 15;
    Engine::RandomStream& random = Engine::Random::Bot();
    _wiggle = glm::vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    _stuckFrames = 0;
    _replanIn = 0;
  }
  // The pad delivers on entering its zone: one still carrying inside it rises out and comes
  // back down.
  if (_goal == Goal::Deliver && _carrier->GrabbedCount() > 0 && glm::length(direction) == 0.0f) _leavingPad = true;
  if (_leavingPad) {
    _leavingPad = p.y < _dropArea->GetTransform().Position().y + 3.0f;
    if (_leavingPad) direction = {0.0f, 1.0f};
  }
  if (_wiggleFrames > 0 && glm::length(_wiggle) > 0.1f) {
    --_wiggleFrames;
    direction = glm::normalize(_wiggle);
  }
  Steer(direction);
  return true;
}

DigPilot::~DigPilot() {
  // The balance belongs to the scene's context and goes with the tile manager: while the one
  // is alive, so is the other.
  if (_tiles && _brokenToken) _tiles->OnTileBroken.Unsubscribe(_brokenToken);
  if (_tiles && _balance && _balanceToken) _balance->OnCurrencyChanged().Unsubscribe(_balanceToken);
  ReleasePointer();
}

} // namespace Autoplay
