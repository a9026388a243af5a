#pragma once
// The defend zone's picture, apart from its trigger: the render and physics headers both define
// Engine::Bounds, so no file includes both.
#include <glm/vec3.hpp>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Content {

// A steel deck of that size raised deckHeight over the root's origin (on the ground) by two lamp
// posts, with an inset warning pad on top. The returned animator holds the zone's "Pulse" clip
// (pad and lamps throb, looping) and its "Idle" clip (back to a dim glow).
Engine::Animator& AddDefendPadLook(Engine::GameObject& root, const glm::vec3& size, float deckHeight);

} // namespace Content
