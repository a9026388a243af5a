#pragma once
#include <glm/vec3.hpp>

namespace Engine {
class Rigidbody;
}

namespace Gameplay {

// One physics step of an enemy's movement: speed × step × factor along direction. A
// kinematic body is moved there; a dynamic one gets the velocity that carries it there, so
// solid bodies in the way (the camp's palisade, other enemies) stop it instead of being
// walked through.
void MoveEnemy(Engine::Rigidbody& body, const glm::vec3& direction, float speed, float factor);

} // namespace Gameplay
