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

bool IsDown(const IUnitHp* hp) { return hp && (hp->Hp() <= 0.0f || !hp->CanGetHit()); }
} // namespace

void DamageCollisionManager::Awake() {
  _bodies.reserve(ReservedBodies);
  _unregisteredBodies.reserve(ReservedBodies);
  _collisionInfoBuffer.reserve(ReservedHits);
  _roles = &Kiv::Toolbox::CollectionPools::GetDictionary<const Engine::GameObject*, Roles>();
  _roles->reserve(ReservedBodies);
}

void DamageCollisionManager::OnDestroy() {
  Release(_registeredCollisions);
  Release(_buffer);
  if (_roles) _roles->Dispose();
  _roles = nullptr;
}

void DamageCollisionManager::Register(Engine::Collider& body) { _bodies.push_back({&body, Engine::Handle(&body)}); }

void DamageCollisionManager::Unregister(Engine::Collider& body) {
  if (!IsUnregistered(&body)) _unregisteredBodies.push_back(&body);
}

bool DamageCollisionManager::IsUnregistered(const Engine::Collider* body) const {
  return std::find(_unregisteredBodies.begin(), _unregisteredBodies.end(), body) != _unregisteredBodies.end();
}

void DamageCollisionManager::Update() {
  _collisionInfoBuffer.clear();
  _roles->clear();
  for (size_t i = _bodies.size(); i-- > 0;) {
    Engine::Collider* body = _bodies[i].Life.Get();
    if (!body || IsUnregistered(_bodies[i].Ptr)) continue;
    if (!_buffer) _buffer = &Kiv::Toolbox::CollectionPools::GetDictionary<const Engine::Collider*, ContactList*>();
    CheckForCollision(*body);
  }
  ApplyHit();
  FlushCollisionBuffer();
  DropUnregistered();
}

const DamageCollisionManager::Roles& DamageCollisionManager::RolesOf(const Engine::GameObject& root) {
  auto [it, added] = _roles->try_emplace(&root);
  if (added)
    it->second = {root.GetComponent<IUnitTeamController>(), root.GetComponent<IUnitAttack>(),
                  root.GetComponent<IUnitHp>()};
  return it->second;
}

void DamageCollisionManager::CheckForCollision(Engine::Collider& body) {
  Engine::GameObject& root = RootOf(body);
  const Roles& roles = RolesOf(root);
  if (!roles.Team) throw std::logic_error("a unit needs to be part of a team");
  const TeamData team = roles.Team->TeamData();
  IUnitAttack* attack = roles.Attack;
  // A paused attacker queries nothing, so an Enter-mode one forgets its contacts.
  if (!attack || !attack->CanAttack()) return;
  const bool enterMode = attack->CollisionMode() == CollisionMode::Enter;

  const int count = Query(body);
  for (int i = 0; i < count; ++i) {
    const Engine::Collider& other = *_results[size_t(i)];
    if (!(enterMode && IsRegistered(_registeredCollisions, body, other))) {
      Engine::GameObject& victimRoot = RootOf(other);
      if (&victimRoot == &root) continue;
      const Roles& victim = RolesOf(victimRoot);
      if (victim.Team && victim.Team->TeamData() == team) continue;
      IUnitHp* victimHp = victim.Hp;
      if (IsDown(victimHp)) continue;
      _collisionInfoBuffer.push_back({&root.GetTransform(), &victimRoot.GetTransform(), victimHp, attack});
      if (!enterMode) continue;
    }
    WriteCollision(*_buffer, body, other);
  }
}

// A capsule queries upright at its own height, whatever its rotation, axis or scale; any
// other shape queries the sphere around its world bounds.
int DamageCollisionManager::Query(const Engine::Collider& body) {
  const glm::vec3 position = body.GetTransform().Position();
  if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(&body)) {
    const glm::vec3 centre = position + capsule->Center();
    const glm::vec3 halfHeight = glm::vec3(0.0f, 1.0f, 0.0f) * (capsule->Height() * 0.5f);
    return Engine::Physics::OverlapCapsule(centre + halfHeight, centre - halfHeight, capsule->Radius(), _results,
                                           layerMasks);
  }
  return Engine::Physics::OverlapSphere(position, glm::length(body.GetBounds().Extents()), _results, layerMasks);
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
  Release(_registeredCollisions);
  _registeredCollisions = _buffer;
  _buffer = nullptr;
}

void DamageCollisionManager::DropUnregistered() {
  for (const Engine::Collider* body : _unregisteredBodies) {
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [body](const Body& b) { return b.Ptr == body; });
    if (it != _bodies.end()) _bodies.erase(it);
  }
  _unregisteredBodies.clear();
  std::erase_if(_bodies, [](const Body& b) { return !b.Life; });
}

void DamageCollisionManager::WriteCollision(ContactMap& map, const Engine::Collider& origin,
                                            const Engine::Collider& other) {
  ContactList*& list = map[&origin];
  if (!list) list = &Kiv::Toolbox::CollectionPools::GetList<const Engine::Collider*>();
  list->push_back(&other);
}

bool DamageCollisionManager::IsRegistered(const ContactMap* map, const Engine::Collider& origin,
                                          const Engine::Collider& other) {
  if (!map) return false;
  const auto it = map->find(&origin);
  return it != map->end() && std::find(it->second->begin(), it->second->end(), &other) != it->second->end();
}

void DamageCollisionManager::Release(ContactMap*& map) {
  if (!map) return;
  for (auto& [origin, list] : *map) list->Dispose();
  map->Dispose();
  map = nullptr;
}

} // namespace Gameplay
