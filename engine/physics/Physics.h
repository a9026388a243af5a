#pragma once
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <span>

namespace Engine {

/// World settings and queries. Queries write into caller-owned buffers and never allocate;
/// a buffer that is too small keeps the first hits found (RaycastAll keeps the nearest).
/// Touching without overlapping does not count as an overlap.
class Physics {
public:
  /// No distance limit.
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  /// Whether a query reports triggers.
  using Triggers = QueryTriggerInteraction;

  /// Metres per second squared; (0, -9.81, 0) by default.
  static glm::vec3 Gravity();
  /// Metres per second squared, for bodies that use gravity.
  static void SetGravity(const glm::vec3& gravity);
  /// Room for this many colliders in the world at once, and this many moving bodies among
  /// them: a scene that stays within what it reserved at load never allocates in its steps
  /// (broadphase, contact pairs, the solver's pools). Reserving less than before keeps the room.
  static void Reserve(int colliders, int bodies);

  /// The first collider along the ray within maxDistance metres (direction need not be
  /// normalised). A ray starting inside a collider does not hit that collider.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, LayerMask mask = AllLayers, Triggers triggers = Triggers::Collide);
  /// Whether anything lies along the ray within maxDistance metres.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                      LayerMask mask = AllLayers, Triggers triggers = Triggers::Collide);
  /// Every collider along the ray, nearest first; returns the count written.
  static int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                        float maxDistance = Infinity, LayerMask mask = AllLayers,
                        Triggers triggers = Triggers::Collide);

  /// Colliders overlapping a sphere (centre and radius in metres); returns the count written.
  /// Overlap queries report only what filter, when given, accepts.
  static int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                           LayerMask mask = AllLayers, Triggers triggers = Triggers::Collide,
                           IQueryFilter* filter = nullptr);
  /// Colliders overlapping a capsule between the centres of its two end spheres (metres).
  static int OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                            std::span<Collider*> results, LayerMask mask = AllLayers,
                            Triggers triggers = Triggers::Collide, IQueryFilter* filter = nullptr);
  /// Colliders overlapping a box (metres; half extents along its orientation); returns the count written.
  static int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                        const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), LayerMask mask = AllLayers,
                        Triggers triggers = Triggers::Collide, IQueryFilter* filter = nullptr);
};

} // namespace Engine
