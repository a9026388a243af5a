#pragma once

namespace Kiv::Audio {
class AudioData;
}

namespace Content {

// The wave cycle's sounds, made once and kept for the application's life (sound assets are
// remembered by address): the wave music loop into "Music", the warning call into "Sfx".
Kiv::Audio::AudioData& WaveMusic();
Kiv::Audio::AudioData& WaveWarningSound();

} // namespace Content
