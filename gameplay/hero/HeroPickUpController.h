#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "frame/IInjectionReady.h"
#include "frame/InjectPoints.h"
#include "gameplay/hero/PickUpRopeController.h"
#include "lib/toolbox/TemplatePool.h"

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace Kiv::Audio {
class AudioData;
}

namespace Engine {
class Collider;
class Rigidbody;
class Template;
} // namespace Engine

namespace Gameplay {

namespace Stats {
class ICarrySizeStatOwner;
}
class HeroController;
class IGameplayConfig;
class PickUpController;
class PickUpManager;

// Grabs the nearest free pick-up in reach onto a rope, keeps the load from being left
// behind, and hands everything to the pick-up manager at the drop area.
class HeroPickUpController final : public Engine::Component, public Kiv::Injection::IInjectionReady {
  KIV_INJECTABLE(HeroPickUpController);

public:
  struct GrabbedInfo {
    ::Gameplay::PickUpController* PickUpController = nullptr;
    ::Gameplay::PickUpRopeController* PickUpRopeController = nullptr;
  };
  static constexpr size_t MaxDetected = 50;

  // Editor-set.
  HeroController* heroController = nullptr;
  Engine::LayerMask layer = 0;       // holds pick-ups only
  Engine::Rigidbody* body = nullptr; // the springs connect to it
  const Engine::Template* ropeTemplate = nullptr;
  Engine::LayerMask tileLayer = 0; // for pulling a pick-up back through a wall
  // Optional sounds.
  Kiv::Audio::AudioData* pickUpSfx = nullptr;
  Kiv::Audio::AudioData* dropSfx = nullptr;
  Kiv::Audio::AudioData* acquireAllSfx = nullptr;

  Engine::Event<> OnGrab;
  Engine::Event<> OnDrop;
  Engine::Event<> OnAcquireAll;

  // Grabs ClosestTarget, whatever the carry limit; nothing without a target.
  void Grab();
  // Nothing when nothing is carried.
  void DropLastGrabbed();
  // Delivers everything carried.
  void AcquireAll();
  float GetTotalMass() const;
  bool IsPickedUp(const PickUpController* pickUpController) const;

  // The nearest free pick-up in reach, recomputed every frame.
  PickUpController* ClosestTarget() const { return _closestTarget; }
  int GrabbedCount() const { return static_cast<int>(_grabbedInfos.size()); }
  const std::vector<GrabbedInfo>& GrabbedInfos() const { return _grabbedInfos; }

  void OnReady() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  static constexpr size_t ReservedGrabs = 64;

  void CheckDistances();
  void PullBack(PickUpController& pickUp, const glm::vec3& heroPosition);
  void DetectClosest();
  bool CanAutoGrab() const;
  void DropAt(size_t index);
  void FollowTeleport(const glm::vec3& from, const glm::vec3& to);

  PickUpManager* _pickUpManager = nullptr;
  const IGameplayConfig* _gameplayConfigData = nullptr;
  const Stats::ICarrySizeStatOwner* _carrySizeStatOwner = nullptr;
  std::array<Engine::Collider*, MaxDetected> _results{};
  Kiv::Toolbox::TemplatePool<PickUpRopeController> _pool;
  std::vector<GrabbedInfo> _grabbedInfos;
  PickUpController* _closestTarget = nullptr;
  Engine::Handle<HeroController> _hero;
  Engine::EventToken _teleportToken = 0;
  bool _ready = false;
};

KIV_INJECT_POINTS(HeroPickUpController, void, KIV_INJECT(_pickUpManager), KIV_INJECT(_gameplayConfigData),
                  KIV_INJECT(_carrySizeStatOwner));

} // namespace Gameplay
