#include "gameplay/hero/JetpackSfxController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/IGameModeSource.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace Gameplay {

// Idle values are read once the editor has wired the source.
void JetpackSfxController::Start() {
  if (!source) return;
  _idlePitch = source->Pitch();
  _idleVolume = source->Volume();
}

void JetpackSfxController::LateUpdate() {
  if (!source || !heroController) return;
  if (Engine::Time::TimeScale() == 0.0f || (gameModeSource && gameModeSource->IsProtectMode())) {
    if (source->IsPlaying()) source->Pause();
    return;
  }
  if (source->IsPaused())
    source->UnPause();
  else if (!source->IsPlaying())
    source->Play();

  // An unset top speed would divide by zero; the hum then stays at idle.
  const float r = maxVelocity > 0.0f ? glm::length(heroController->Velocity()) / maxVelocity : 0.0f;
  const float k = std::clamp(pitchChangeSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f);
  const float pitch = source->Pitch();
  source->SetPitch(pitch + (_idlePitch + r * (maxMovePitch - _idlePitch) - pitch) * k);
  const float volume = source->Volume();
  source->SetVolume(volume + (_idleVolume + r * (maxVolume - _idleVolume) - volume) * k);
}

} // namespace Gameplay
