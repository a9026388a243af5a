/*
 * Keeps the hero's carried pick-ups and finds the next one to take. Each Update drops or pulls
 * back those that strayed too far, then looks for the closest free one, which LateUpdate may grab
 * by itself. _grabbedInfos pairs each pick-up with its rope in grab order, and the count, the mass
 * and the delivery are all read from it. Update, LateUpdate and AcquireAll wait for OnReady,
 * because they use injected objects without checking them.
 */
#include "gameplay/hero/HeroPickUpController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/pickups/PickUpController.h"
#include "gameplay/pickups/PickUpManager.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/stats/IStatOwner.h"
#include "lib/audio/AudioData.h"
#include "lib/toolbox/ListPool.h"

#include <limits>

namespace Gameplay {

namespace {
void Play(Kiv::Audio::AudioData* sfx) {
  if (sfx) sfx->Play();
}
} // namespace

void HeroPickUpController::OnReady() { _ready = true; }

void HeroPickUpController::Awake() { _grabbedInfos.reserve(ReservedGrabs); }

void HeroPickUpController::Start() {
  // OnDestroy asks this handle, not the raw pointer, whether there is still a hero to unsubscribe
  // from.
  _hero = heroController;
  if (heroController)
    _teleportToken =
        heroController->OnTeleport.Subscribe([this](glm::vec3 from, glm::vec3 to) { FollowTeleport(from, to); });
}

void HeroPickUpController::OnDestroy() {
  if (HeroController* hero = _hero.Get()) hero->OnTeleport.Unsubscribe(_teleportToken);
  _pool.Clear();
}

void HeroPickUpController::Update() {
  if (!_ready) return;
  // Distances come first, so a pick-up dropped here is free again and can be this frame's closest
  // target.
  CheckDistances();
  DetectClosest();
}

void HeroPickUpController::LateUpdate() {
  if (_ready && _closestTarget && _gameplayConfigData->AutoGrabEnabled() && CanAutoGrab()) Grab();
}

bool HeroPickUpController::CanAutoGrab() const {
  // With a carry size of 3 a grab is allowed at a count of 2 and refused at 3. Grab itself does
  // not test this limit.
  return !_gameplayConfigData->CarrySizeEnabled() || _carrySizeStatOwner->Value() > static_cast<float>(GrabbedCount());
}

void HeroPickUpController::CheckDistances() {
  const glm::vec3 heroPosition = GetTransform().Position();
  const float threshold = _gameplayConfigData->PickUpDistanceThreshold();
  // Runs backwards because DropAt erases entry i: the entries still to visit lie below it and keep
  // their indices.
  for (size_t i = _grabbedInfos.size(); i-- > 0;) {
    PickUpController& pickUp = *_grabbedInfos[i].PickUpController;
    const glm::vec3 offset = pickUp.GetTransform().Position() - heroPosition;
    // Depth is left out: only the distance in the xy plane counts against the threshold.
    if (glm::length(glm::vec2(offset)) < threshold) continue;
    if (_gameplayConfigData->PickUpThresholdType() == PickUpThresholdType::Break)
      DropAt(i);
    else
      PullBack(pickUp, heroPosition);
  }
}

// A pick-up caught behind a wall is pulled onto the near face of the first tile between it
// and the hero. The ray stops at the pick-up, so walls beyond it never pull it further away.
void HeroPickUpController::PullBack(PickUpController& pickUp, const glm::vec3& heroPosition) {
  const glm::vec3 offset = pickUp.GetTransform().Position() - heroPosition;
  const float distance = glm::length(offset);
  // A pick-up exactly at the hero has no direction to cast along, and the division below would
  // fail.
  if (distance <= 0.0f) return;
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(heroPosition, offset / distance, hit, distance, tileLayer,
                               Engine::Physics::Triggers::Ignore))
    pickUp.body->MovePosition(hit.Point);
}

void HeroPickUpController::DetectClosest() {
  _closestTarget = nullptr;
  const glm::vec3 heroPosition = GetTransform().Position();
  const int count = Engine::Physics::OverlapSphere(heroPosition, _gameplayConfigData->PickUpDetectionRadius(), _results,
                                                   layer, Engine::Physics::Triggers::Ignore);
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    // The collider may sit on a child of the pick-up, so the search goes upwards. A pick-up listed
    // through two colliders does no harm, as its second distance is not strictly closer.
    auto* pickUp = _results[size_t(i)]->GetGameObject().GetComponentInParent<PickUpController>();
    if (!pickUp || IsPickedUp(pickUp)) continue;
    const float distance = glm::distance(pickUp->GetTransform().Position(), heroPosition);
    // Strictly closer only: of equals, the first one listed wins.
    if (distance < best) {
      best = distance;
      _closestTarget = pickUp;
    }
  }
}

void HeroPickUpController::Grab() {
  PickUpController* target = _closestTarget;
  if (!target) return;
  Play(pickUpSfx);
  target->Grab(*body);
  PickUpRopeController* rope = nullptr;
  if (ropeTemplate) {
    rope = _pool.Get(*ropeTemplate);
    rope->GetTransform().SetParent(&GetTransform(), false);
    rope->SetTarget(&target->GetTransform());
  }
  _grabbedInfos.push_back({target, rope});
  // Cleared so that LateUpdate cannot grab the same pick-up again before the next search.
  _closestTarget = nullptr;
  OnGrab.Raise();
}

void HeroPickUpController::DropLastGrabbed() {
  if (!_grabbedInfos.empty()) DropAt(_grabbedInfos.size() - 1);
}

void HeroPickUpController::DropAt(size_t index) {
  const GrabbedInfo info = _grabbedInfos[index];
  info.PickUpController->Release();
  _pool.Put(info.PickUpRopeController);
  _grabbedInfos.erase(_grabbedInfos.begin() + static_cast<std::ptrdiff_t>(index));
  OnDrop.Raise();
  Play(dropSfx);
}

void HeroPickUpController::AcquireAll() {
  if (!_ready) return;
  if (!_grabbedInfos.empty()) Play(acquireAllSfx);
  auto delivered = Kiv::Toolbox::ListPool::Get<PickUpController*>();
  for (const GrabbedInfo& info : _grabbedInfos) {
    delivered->push_back(info.PickUpController);
    _pool.Put(info.PickUpRopeController);
  }
  // The pick-ups go over in a list of their own, and _grabbedInfos is cleared only afterwards, so
  // they still count as grabbed while Consume runs.
  _pickUpManager->Consume(*delivered);
  _grabbedInfos.clear();
  // Raised for an empty load too, unlike the sound.
  OnAcquireAll.Raise();
}

float HeroPickUpController::GetTotalMass() const {
  float total = 0.0f;
  // Summed anew on each call, so grabs and drops have no running total to keep right; an empty
  // load weighs 0.
  for (const GrabbedInfo& info : _grabbedInfos) total += _pickUpManager->GetData(*info.PickUpController).Mass();
  return total;
}

bool HeroPickUpController::IsPickedUp(const PickUpController* pickUpController) const {
  for (const GrabbedInfo& info : _grabbedInfos)
    if (info.PickUpController == pickUpController) return true;
  return false;
}

void HeroPickUpController::FollowTeleport(const glm::vec3& from, const glm::vec3& to) {
  for (const GrabbedInfo& info : _grabbedInfos) {
    PickUpController& pickUp = *info.PickUpController;
    // Keeps the offset to the hero: from x = 2 to x = 10, a pick-up at 3 lands at 10 - (2 - 3) =
    // 11, still one unit ahead.
    pickUp.Teleport(to - (from - pickUp.body->Position()));
  }
}

} // namespace Gameplay
