#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "gameplay/combat/IUnitAttack.h"
#include "gameplay/combat/IUnitTeamController.h"
#include "gameplay/combat/ProjectileInfo.h"
#include "gameplay/combat/ProjectileSettings.h"

#include <glm/vec3.hpp>

namespace Engine {
class Collider;
class Template;
class TrailRenderer;
} // namespace Engine

namespace Gameplay {

// One projectile's flight, lifetime, hits and pass-through budget. The projectile manager
// steps it; once IsActive turns false the manager recycles it at the end of the frame.
class ProjectileController final : public Engine::Component, public IUnitAttack, public IUnitTeamController {
public:
  // Raised on every hit, on reaching the ground and on ForceImpact.
  Engine::Event<ProjectileController&> OnImpact;

  // Editor-set.
  ProjectileSettings settings;
  Engine::Collider* body = nullptr;
  Engine::TrailRenderer* trail = nullptr;
  const Engine::Template* impactVfx = nullptr;
  const Engine::Template* launchVfx = nullptr;

  // Resets it for a new flight from where it stands.
  void Initialize(const ProjectileInfo& info);
  // One physics step of dt seconds.
  void Step(float dt);
  // Stops now with an impact.
  void ForceImpact();
  // Stops now without one.
  void Disable();

  bool IsActive() const { return _isActive; }
  const glm::vec3& Velocity() const { return _velocity; }
  Engine::Transform* Owner() const { return _owner; }

  bool CanAttack() const override { return _canAttack; }
  void SetCanAttack(bool canAttack) override { _canAttack = canAttack; }
  float AttackPower() const override { return _attackPower; }
  void NotifyOpponentHit(Engine::Transform& unit) override;
  Gameplay::CollisionMode CollisionMode() const override { return CollisionMode::Enter; }
  Gameplay::TeamData TeamData() const override { return _teamData; }

  void Awake() override;

private:
  void Stop();
  void Face(const glm::vec3& direction);

  glm::vec3 _velocity{0.0f};
  float _defaultTrailTime = 0.0f;
  int32_t _passThroughCount = 0;
  double _startTime = 0.0;
  bool _canAttack = false;
  bool _isActive = false;
  float _attackPower = 0.0f;
  Engine::Transform* _owner = nullptr;
  Gameplay::TeamData _teamData = Gameplay::TeamData::Player;
};

} // namespace Gameplay
