#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

inline constexpr const char* EnemyHealthBarName = "EnemyHealthBar";

// A small bar pinned over an enemy: its root has the HealthSliderBar and the WorldTargetPin
// (which hides the bar itself while the enemy is behind the camera).
void BuildEnemyHealthBar(Engine::GameObject& root);

} // namespace Content
