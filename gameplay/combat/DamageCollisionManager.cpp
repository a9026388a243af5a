/*
 * Turns overlaps between registered bodies and other colliders into hits, once per Update.
 * Destroyed bodies are dropped first; then each body still registered whose attack is enabled
 * queries physics through a TeamFilter, and new hits collect in _collisionInfoBuffer. ApplyHit
 * works through that buffer only after the last query, FlushCollisionBuffer makes this frame's
 * Enter contacts the ones to compare with next time, and unregistered bodies leave at the end.
 * Awake has to run before Update, because it fetches the two role maps.
 */
#include "gameplay/combat/DamageCollisionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/combat/IUnitAttack.h"
#include "gameplay/combat/IUnitHp.h"
#include "gameplay/combat/IUnitTeamController.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace Gameplay {

namespace {
constexpr size_t ReservedBodies = 256;
constexpr size_t ReservedHits = 1024;

Engine::GameObject& RootOf(const Engine::Collider& collider) { return collider.GetTransform().Root()->GetGameObject(); }

// A victim without health is never down, so it still produces hits and notifications.
bool IsDown(const IUnitHp* hp) { return hp && (hp->Hp() <= 0.0f || !hp->CanGetHit()); }
} // namespace

void DamageCollisionManager::Awake() {
  _bodies.reserve(ReservedBodies);
  _unregisteredBodies.reserve(ReservedBodies);
  _collisionInfoBuffer.reserve(ReservedHits);
  _registeredCollisions.reserve(ReservedHits);
  _buffer.reserve(ReservedHits);
  _roles = &Kiv::Toolbox::CollectionPools::GetDictionary<const Engine::GameObject*, Roles>();
  _roles->reserve(ReservedBodies);
  _roots = &Kiv::Toolbox::CollectionPools::GetDictionary<const Engine::GameObject*, RegisteredRoot>();
  _roots->reserve(ReservedBodies);
}

// Nulling the pointers keeps a second call from disposing the pooled maps again.
void DamageCollisionManager::OnDestroy() {
  if (_roles) _roles->Dispose();
  _roles = nullptr;
  if (_roots) _roots->Dispose();
  _roots = nullptr;
}

// Lives for a single query, so its references to the manager and the body need not outlast the
// check.
class DamageCollisionManager::TeamFilter final : public Engine::IQueryFilter {
public:
  TeamFilter(DamageCollisionManager& manager, const Body& body, bool enterMode)
      : _manager(manager), _body(body), _team(body.Own.Team->TeamData()), _enterMode(enterMode) {}

  bool Accepts(const Engine::Collider& other) override {
    // Tested before the team, so a continuing contact is reported and recorded again even if the
    // victim has joined the attacker's team meanwhile.
    if (_enterMode && _manager.IsRegistered(_body, other)) return true;
    const Engine::GameObject& victimRoot = RootOf(other);
    if (&victimRoot == _body.Root) return false;
    const IUnitTeamController* victimTeam = _manager.RolesOf(victimRoot).Team;
    return !victimTeam || victimTeam->TeamData() != _team;
  }

private:
  DamageCollisionManager& _manager;
  const Body& _body;
  TeamData _team;
  bool _enterMode;
};

void DamageCollisionManager::Register(Engine::Collider& body) { _bodies.push_back({&body, Engine::Handle(&body)}); }

void DamageCollisionManager::Unregister(Engine::Collider& body) {
  if (!IsUnregistered(&body)) _unregisteredBodies.push_back(&body);
}

bool DamageCollisionManager::IsUnregistered(const Engine::Collider* body) const {
  return std::find(_unregisteredBodies.begin(), _unregisteredBodies.end(), body) != _unregisteredBodies.end();
}

void DamageCollisionManager::Update() {
  _collisionInfoBuffer.clear();
  // Roles of unregistered victims last one frame only, as nothing here tells when such a victim is
  // destroyed.
  _roles->clear();
  DropDestroyed();
  for (size_t i = _bodies.size(); i-- > 0;) {
    Body& body = _bodies[i];
    if (IsUnregistered(body.Ptr)) continue;
    CheckForCollision(body);
  }
  // Hits run after the body loop, so a Register call made while one is applied can grow _bodies
  // without invalidating a reference held above.
  ApplyHit();
  FlushCollisionBuffer();
  DropUnregistered();
}

const DamageCollisionManager::Roles& DamageCollisionManager::RolesOf(const Engine::GameObject& root) {
  if (const auto registered = _roots->find(&root); registered != _roots->end()) return registered->second.Own;
  auto [it, added] = _roles->try_emplace(&root);
  if (added) it->second = LookUpRoles(root);
  return it->second;
}

DamageCollisionManager::Roles DamageCollisionManager::LookUpRoles(const Engine::GameObject& root) {
  return {root.GetComponent<IUnitTeamController>(), root.GetComponent<IUnitAttack>(), root.GetComponent<IUnitHp>()};
}

// Runs once per body. Bodies sharing a root share one entry in _roots, and its Bodies count tells
// Forget when the last of them has gone.
void DamageCollisionManager::LookUp(Body& body) {
  if (body.Root) return;
  body.Root = &RootOf(*body.Ptr);
  body.Capsule = dynamic_cast<const Engine::CapsuleCollider*>(body.Ptr);
  auto [it, added] = _roots->try_emplace(body.Root);
  if (added) it->second.Own = LookUpRoles(*body.Root);
  ++it->second.Bodies;
  body.Own = it->second.Own;
}

void DamageCollisionManager::Forget(const Body& body) {
  // A body dropped before its first check was never counted, so there is nothing to release.
  if (!body.Root) return;
  const auto it = _roots->find(body.Root);
  if (it != _roots->end() && --it->second.Bodies <= 0) _roots->erase(it);
}

// Before any lookup: a destroyed root's address may already belong to a new object.
void DamageCollisionManager::DropDestroyed() {
  std::erase_if(_bodies, [this](const Body& b) {
    if (b.Life) return false;
    // The root may be destroyed too; Forget uses its address only as a key and never dereferences
    // it.
    Forget(b);
    return true;
  });
}

void DamageCollisionManager::CheckForCollision(Body& body) {
  LookUp(body);
  if (!body.Own.Team) throw std::logic_error("a unit needs to be part of a team");
  IUnitAttack* attack = body.Own.Attack;
  // A paused attacker queries nothing, so an Enter-mode one forgets its contacts.
  if (!attack || !attack->CanAttack()) return;
  const bool enterMode = attack->CollisionMode() == CollisionMode::Enter;

  TeamFilter filter(*this, body, enterMode);
  const int count = Query(body, filter);
  for (int i = 0; i < count; ++i) {
    const Engine::Collider& other = *_results[size_t(i)];
    // In Enter mode a contact known from the last frame skips the hit but is still recorded below.
    // Overlapping in frames 1 to 3, apart in frame 4 and overlapping in frame 5 gives hits in
    // frames 1 and 5 only.
    if (!(enterMode && IsRegistered(body, other))) {
      Engine::GameObject& victimRoot = RootOf(other);
      IUnitHp* victimHp = RolesOf(victimRoot).Hp;
      // Skips the recording as well, so a victim that becomes hittable during an overlap counts as
      // a new contact and is hit then.
      if (IsDown(victimHp)) continue;
      _collisionInfoBuffer.push_back({&body.Root->GetTransform(), &victimRoot.GetTransform(), victimHp, attack});
      if (!enterMode) continue;
    }
    WriteCollision(body, other);
  }
}

// A capsule queries upright at its own height, whatever its rotation, axis or scale; any
// other shape queries the sphere around its world bounds.
int DamageCollisionManager::Query(const Body& body, TeamFilter& filter) {
  const glm::vec3 position = body.Ptr->GetTransform().Position();
  constexpr auto triggers = Engine::Physics::Triggers::Collide;
  if (const Engine::CapsuleCollider* capsule = body.Capsule) {
    const glm::vec3 centre = position + capsule->Center();
    // With the centre at y = 5 and a height of 2, the points passed on are y = 6 and y = 4.
    const glm::vec3 halfHeight = glm::vec3(0.0f, 1.0f, 0.0f) * (capsule->Height() * 0.5f);
    return Engine::Physics::OverlapCapsule(centre + halfHeight, centre - halfHeight, capsule->Radius(), _results,
                                           layerMasks, triggers, &filter);
  }
  return Engine::Physics::OverlapSphere(position, glm::length(body.Ptr->GetBounds().Extents()), _results, layerMasks,
                                        triggers, &filter);
}

void DamageCollisionManager::ApplyHit() {
  for (const CollisionInfo& info : _collisionInfoBuffer) {
    // A unit taken out of play by an earlier hit of this frame (back in its pool) neither deals
    // nor takes more damage.
    if (!info.Origin->GetGameObject().ActiveInHierarchy() || !info.Destination->GetGameObject().ActiveInHierarchy())
      continue;
    const DamageInfo damage{info.Origin, info.OriginUnitAttack->AttackPower()};
    if (info.DestinationUnitHp) {
      // An earlier hit of this frame may have killed the victim.
      if (IsDown(info.DestinationUnitHp)) continue;
      info.DestinationUnitHp->ApplyDamage(damage);
    }
    info.OriginUnitAttack->NotifyOpponentHit(*info.Destination);
  }
}

void DamageCollisionManager::FlushCollisionBuffer() {
  // The swap and the move of Now into Last below belong together: each range holds offsets into
  // one particular array. Swapping also keeps both arrays' storage for reuse.
  std::swap(_registeredCollisions, _buffer);
  _buffer.clear();
  for (Body& body : _bodies) {
    body.Last = body.Now;
    body.Now = {};
  }
}

void DamageCollisionManager::DropUnregistered() {
  for (const Engine::Collider* body : _unregisteredBodies) {
    // Takes the oldest entry for this collider, so one unregistered and registered again before
    // the step keeps its new entry.
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [body](const Body& b) { return b.Ptr == body; });
    if (it == _bodies.end()) continue;
    Forget(*it);
    _bodies.erase(it);
  }
  _unregisteredBodies.clear();
}

void DamageCollisionManager::WriteCollision(Body& origin, const Engine::Collider& other) {
  // Bodies are checked one after another, so each one's contacts are contiguous. If 5 contacts are
  // already stored and this body adds 2, its range is Begin 5, Count 2.
  if (origin.Now.Count == 0) origin.Now.Begin = static_cast<uint32_t>(_buffer.size());
  _buffer.push_back(&other);
  ++origin.Now.Count;
}

bool DamageCollisionManager::IsRegistered(const Body& origin, const Engine::Collider& other) const {
  // Searches this body's own range only; a newly registered body has Count 0 and finds nothing.
  const auto begin = _registeredCollisions.begin() + origin.Last.Begin;
  return std::find(begin, begin + origin.Last.Count, &other) != begin + origin.Last.Count;
}

} // namespace Gameplay
