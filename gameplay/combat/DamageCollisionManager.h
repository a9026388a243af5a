#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "lib/toolbox/CollectionPools.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {
class CapsuleCollider;
class Collider;
class GameObject;
class Transform;
} // namespace Engine

namespace Gameplay {

class IUnitAttack;
class IUnitHp;
class IUnitTeamController;

// Every fight goes through here: each frame each registered body that can attack asks which
// colliders it overlaps, those of another team with health left become hits, and the hits are
// applied once every body has been asked, in the order they were found (newest body first).
class DamageCollisionManager final : public Engine::Component {
public:
  // A candidate hit of this frame.
  struct CollisionInfo {
    Engine::Transform* Origin = nullptr;      // the attacker's root
    Engine::Transform* Destination = nullptr; // the victim's root
    IUnitHp* DestinationUnitHp = nullptr;     // none for a victim without health
    IUnitAttack* OriginUnitAttack = nullptr;
  };

  // A query reports at most this many colliders and drops the rest.
  static constexpr size_t MaxResults = 512;

  // Editor-set: the layers the queries see. Keep bodies whose health takes another payload
  // (tiles) off them.
  Engine::LayerMask layerMasks = Engine::AllLayers;

  // Takes part from the next frame step; a body may be registered more than once.
  void Register(Engine::Collider& body);
  // Skipped from now on and dropped at the end of the next frame step.
  void Unregister(Engine::Collider& body);

  // Registered bodies, dropped ones included until the step that drops them.
  size_t BodyCount() const { return _bodies.size(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  // A unit's roles. A dynamic_cast per overlap was most of the frame, so a registered unit's
  // are looked up at its body's first check and kept while it stays registered (a unit's parts
  // do not change while it is in play); any other victim's are looked up once per frame.
  struct Roles {
    const IUnitTeamController* Team = nullptr;
    IUnitAttack* Attack = nullptr;
    IUnitHp* Hp = nullptr;
  };
  using RoleMap = Kiv::Toolbox::CollectionPools::Dictionary<const Engine::GameObject*, Roles>;
  struct RegisteredRoot {
    Roles Own;
    int Bodies = 0;
  };
  using RootMap = Kiv::Toolbox::CollectionPools::Dictionary<const Engine::GameObject*, RegisteredRoot>;

  // Where a body's Enter contacts of one frame lie in that frame's contact array.
  struct ContactRange {
    uint32_t Begin = 0;
    uint32_t Count = 0;
  };

  // A dead handle marks a body destroyed without unregistering: dropped before the next check.
  struct Body {
    Engine::Collider* Ptr = nullptr;
    Engine::Handle<Engine::Collider> Life;
    Engine::GameObject* Root = nullptr; // none until its first check
    const Engine::CapsuleCollider* Capsule = nullptr;
    Roles Own;
    ContactRange Last; // in _registeredCollisions
    ContactRange Now;  // in _buffer
  };

  // Turns away, before their shapes are tested, the colliders a check would skip: the
  // attacker's own and its team's. A contact kept from the last frame always stays in.
  class TeamFilter;

  static Roles LookUpRoles(const Engine::GameObject& root);
  const Roles& RolesOf(const Engine::GameObject& root);
  void LookUp(Body& body);
  void Forget(const Body& body);
  void DropDestroyed();
  void CheckForCollision(Body& body);
  int Query(const Body& body, TeamFilter& filter);
  void ApplyHit();
  void FlushCollisionBuffer();
  void DropUnregistered();
  bool IsUnregistered(const Engine::Collider* body) const;
  void WriteCollision(Body& origin, const Engine::Collider& other);
  bool IsRegistered(const Body& origin, const Engine::Collider& other) const;

  std::vector<Body> _bodies;
  std::vector<const Engine::Collider*> _unregisteredBodies;
  std::array<Engine::Collider*, MaxResults> _results{};
  // The colliders each body touched in Enter mode, last frame and this one, each body's
  // together: a pair cache that lives two frames and needs no lookup by body.
  std::vector<const Engine::Collider*> _registeredCollisions;
  std::vector<const Engine::Collider*> _buffer;
  RoleMap* _roles = nullptr;
  RootMap* _roots = nullptr;
  std::vector<CollisionInfo> _collisionInfoBuffer;
};

} // namespace Gameplay
