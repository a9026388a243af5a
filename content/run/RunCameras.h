#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The run's views, bound under their ids: the real camera with its brain; the intro's wide shot
// of the camp and the cave's top ("IntroCamera"); the dig camera fitted to the screen
// ("MainCamera", which the run driver has follow "CameraTarget", the hero); and the defend
// camera at the turret's eye looking over the battlefield ("DefendCamera"), aimed by the
// first-person controller through its orbit target and the aim point ("FpsCameraTarget") the
// turret fires at. Each mode camera has its blend-complete notifier under the same id.
void BuildRunCameras(Engine::Transform& hero);

} // namespace Content
