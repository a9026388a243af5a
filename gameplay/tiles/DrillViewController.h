#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Template;
}

namespace Kiv::Audio {
class AudioData;
}
namespace Kiv::VuvivOre {
class FeedbackData;
}

namespace Gameplay {

class DrillController;

// The drill's picture: a "Drill" animator trigger, a spark effect and a sound on every hit.
class DrillViewController final : public Engine::Component {
public:
  static constexpr int TriggerDrill = Engine::Animator::StringToHash("Drill");

  // Editor-set.
  DrillController* drillController = nullptr;
  Engine::Animator* animator = nullptr;
  const Engine::Template* drillHitVfx = nullptr;
  const Kiv::VuvivOre::FeedbackData* drillFeedback = nullptr;
  Kiv::Audio::AudioData* drillSfx = nullptr;

  void Start() override;
  void OnDestroy() override;

private:
  void OnDrilled();

  Engine::Handle<DrillController> _drill;
  Engine::EventToken _drilledToken = 0;
};

} // namespace Gameplay
