#pragma once
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "lib/toolbox/GenericPool.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Kiv::Audio {
class AudioData;
}

namespace Kiv::Audio::Core {

class AudioController;

// Plays every sound of the application on pooled emitters and takes each one back when its
// sound ends. Made on first use; it and its emitters survive scene loads.
class AudioManager : public Engine::Component {
public:
  static AudioManager& Instance();
  static bool HasInstance() { return _instance != nullptr; }

  void Initialize();
  // The emitter, or none when data has no clip (logged as an error).
  AudioController* Play(const AudioData& data);
  // Looped sounds of data only; does nothing when none plays.
  void Stop(const AudioData& data, bool fadeOutEnabled);
  // Stops data's looped sounds at once and forgets the asset (it is going away).
  void Forget(const AudioData& data);

  const Kiv::Toolbox::GenericPool<AudioController*>& Pool() const { return *_pool; }
  // Emitters playing data looped.
  size_t LoopedCount(const AudioData& data) const;

  void OnDestroy() override;

private:
  static constexpr size_t PrewarmedEmitters = 64;

  void Prewarm();
  AudioController* CreateEmitter();
  void OnEmitterComplete(AudioController& emitter);
  static void ChooseSettings(const AudioData& data, float& volume, float& pitch);

  static inline AudioManager* _instance = nullptr;
  std::unique_ptr<Engine::Template> _audioControllerTemplate;
  std::optional<Kiv::Toolbox::GenericPool<AudioController*>> _pool;
  // Lists stay when emptied, so looping an asset again allocates nothing.
  std::unordered_map<const AudioData*, std::vector<AudioController*>> _loopedAudio;
};

} // namespace Kiv::Audio::Core
