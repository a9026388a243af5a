#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
}

namespace Kiv::Audio {

class AudioData;

// Plays a sound whenever the button on its object is clicked.
class AudioButton : public Engine::Component {
public:
  // Editor-set.
  AudioData* clickAudioData = nullptr;

  // The button is looked up at start, after the object's components are all added.
  void Start() override;
  void OnDestroy() override;

private:
  Engine::Handle<Engine::Button> _button;
  Engine::EventToken _clickToken = 0;
};

} // namespace Kiv::Audio
