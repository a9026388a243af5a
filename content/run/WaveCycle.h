#pragma once

namespace Content {

// The run's wave cycle: the wave manager with its music, the defend zone, and the cues of a
// coming and a running wave (the HUD's wave warning shows the rest). Each is bound and
// injected like the scene's other objects; the waves start when the run calls WaveManager::Run.
void BuildWaveCycle();

} // namespace Content
