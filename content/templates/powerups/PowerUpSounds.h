#pragma once

namespace Kiv::Audio {
class AudioData;
}

namespace Content {

// The power-ups' one-shot sounds, from the synthesised clip library.
Kiv::Audio::AudioData& BombFuseSound();
Kiv::Audio::AudioData& BombExplosionSound();
Kiv::Audio::AudioData& ScanSound();
Kiv::Audio::AudioData& ScanResultSound();
Kiv::Audio::AudioData& TeleportSound();

} // namespace Content
