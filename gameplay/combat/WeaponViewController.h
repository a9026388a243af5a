#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace Kiv::Audio {
class AudioData;
}
namespace Kiv::VuvivOre {
class FeedbackData;
}

namespace Gameplay {

class WeaponController;

// What each volley looks, sounds and feels like: the shot sound, a vibration, the muzzle
// flash and a recoil punch of the turret.
class WeaponViewController final : public Engine::Component {
public:
  // Editor-set.
  WeaponController* weaponController = nullptr;
  const Kiv::VuvivOre::FeedbackData* shootFeedback = nullptr;
  const Engine::Template* shootVfx = nullptr;
  Engine::Transform* muzzleFlashRoot = nullptr;
  Engine::Transform* shakeScaleTarget = nullptr;
  Kiv::Audio::AudioData* shootAudioData = nullptr;

  void Awake() override;
  void OnDestroy() override;

private:
  void OnAttack();

  Engine::Handle<WeaponController> _weapon;
  Engine::EventToken _attackToken = 0;
};

} // namespace Gameplay
