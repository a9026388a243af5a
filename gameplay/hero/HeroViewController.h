#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Kiv::VuvivOre {
class FeedbackData;
}

namespace Gameplay {

class HeroController;
class HeroPickUpController;

// The hero's look: steering parameters for the animator, a sweating face while a load keeps
// it stuck, and little bursts on grab and drop.
class HeroViewController final : public Engine::Component {
public:
  static constexpr int MoveX = Engine::Animator::StringToHash("moveX");
  static constexpr int MoveY = Engine::Animator::StringToHash("moveY");
  static constexpr float StuckSpeed = 0.1f;

  // Editor-set.
  HeroPickUpController* heroPickUpController = nullptr;
  HeroController* heroController = nullptr;
  Engine::Animator* animator = nullptr;
  Engine::ParticleSystem* sweatVfx = nullptr;
  // The mouth's texture holds the normal face in its top half, the sweating one below.
  Engine::MeshRenderer* mouthRenderer = nullptr;
  Engine::MeshRenderer* bodyRenderer = nullptr;
  Engine::ParticleSystem* dropVfx = nullptr;
  Engine::ParticleSystem* grabVfx = nullptr;
  // Optional haptics.
  const Kiv::VuvivOre::FeedbackData* grabFeedback = nullptr;
  const Kiv::VuvivOre::FeedbackData* dropFeedback = nullptr;
  const Kiv::VuvivOre::FeedbackData* dropAllFeedback = nullptr;

  bool IsInSweatMode() const { return _isinSweatMode; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void HandleMove(float force);
  void SetSweatMode(bool on);
  void PlayEffect(const Kiv::VuvivOre::FeedbackData* feedback, Engine::ParticleSystem* vfx);
  static void Restart(Engine::ParticleSystem* vfx);

  Engine::Material* _mouthMat = nullptr;
  Engine::Material* _bodyMat = nullptr;
  bool _isinSweatMode = false;
  Engine::Handle<HeroController> _hero;
  Engine::Handle<HeroPickUpController> _pickUps;
  Engine::EventToken _moveToken = 0;
  Engine::EventToken _grabToken = 0;
  Engine::EventToken _dropToken = 0;
  Engine::EventToken _acquireAllToken = 0;
};

} // namespace Gameplay
