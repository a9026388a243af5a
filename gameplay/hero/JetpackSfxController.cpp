#include "gameplay/hero/JetpackSfxController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/IGameModeSource.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace Gameplay {

// The hum starts from idle; it eases from wherever it is from then on.
void JetpackSfxController::Start() {
  if (!source) return;
  source->SetPitch(settings.idlePitch);
  source->SetVolume(settings.idleVolume);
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
  const JetpackSettings& s = settings;
  const float r = s.maxVelocity > 0.0f ? glm::length(heroController->Velocity()) / s.maxVelocity : 0.0f;
  const float k = std::clamp(s.pitchChangeSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f);
  const float pitch = source->Pitch();
  source->SetPitch(pitch + (s.idlePitch + r * (s.maxMovePitch - s.idlePitch) - pitch) * k);
  const float volume = source->Volume();
  source->SetVolume(volume + (s.idleVolume + r * (s.maxVolume - s.idleVolume) - volume) * k);
}

} // namespace Gameplay
