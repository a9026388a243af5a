#include "gameplay/camp/CampHitFeedback.h"

#include "gameplay/camp/CampHealthController.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/CameraShakeData.h"

#include <stdexcept>

namespace Gameplay {

void CampHitFeedback::Awake() {
  if (!camp) throw std::logic_error("CampHitFeedback needs its camp");
  // The camp and its feedback live and die together, so the subscription is never undone.
  camp->OnDamaged().Subscribe([this] {
    if (hitSound) hitSound->Play();
    if (hitShake) hitShake->Shake();
  });
}

} // namespace Gameplay
