/*
 * Subscribes to the click of the button on the same object at Start and unsubscribes in OnDestroy.
 */
#include "lib/audio/AudioButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "lib/audio/AudioData.h"

namespace Kiv::Audio {

void AudioButton::Start() {
  auto* button = GetGameObject().GetComponent<Engine::Button>();
  if (!button) {
    Engine::Log::Warning("AudioButton on '{}' has no button to listen to", GetGameObject().Name());
    return;
  }
  _button = button;
  _clickToken = button->OnClick.Subscribe([this] {
    // Read at each click, so the sound can be set or swapped after Start.
    if (clickAudioData) clickAudioData->Play();
  });
}

void AudioButton::OnDestroy() {
  // The handle is empty if Start found no button or the button is already gone.
  if (Engine::Button* button = _button.Get()) button->OnClick.Unsubscribe(_clickToken);
}

} // namespace Kiv::Audio
