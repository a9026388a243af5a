#pragma once
// The defend zone's picture, apart from its trigger: the render and physics headers both define
// Engine::Bounds, so no file includes both.
#include <glm/vec3.hpp>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Content {

// A steel plate of that size on the ground under the root's origin (groundOffset below it), an
// inset warning pad and two lamp posts. The returned animator holds the zone's "Pulse" clip
// (pad and lamps throb, looping) and its "Idle" clip (back to a dim glow).
Engine::Animator& AddDefendPadLook(Engine::GameObject& root, const glm::vec3& size, float groundOffset);

} // namespace Content
