#pragma once

namespace Kiv::Audio {
class AudioData;
}

namespace Content {

// The cave's sounds, made once from the synthesised clip library and kept for the whole run
// of the application (looped plays are remembered per asset, so they never move).
Kiv::Audio::AudioData& TileBreakSound();
Kiv::Audio::AudioData& DepositBreakSound();
Kiv::Audio::AudioData& DrillHitSound();

} // namespace Content
