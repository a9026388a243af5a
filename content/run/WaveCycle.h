#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The run's wave cycle: the wave manager with its music and its alert banner under canvas,
// the defend zone, and the cues of a coming and a running wave. Each is bound and injected like the scene's other
// objects; the waves start when the run calls WaveManager::Run.
void BuildWaveCycle(Engine::Transform& canvas);

} // namespace Content
