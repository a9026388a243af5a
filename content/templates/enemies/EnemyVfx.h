#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// The burst where an enemy dies.
void BuildEnemyDeathBurst(Engine::GameObject& root);
// The puff where an enemy appears.
void BuildEnemySpawnPuff(Engine::GameObject& root);

} // namespace Content
