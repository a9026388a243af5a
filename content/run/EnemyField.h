#pragma once

namespace Content {

// The enemies' side of the gameplay scene: the spawn areas (far out on the battlefield on
// both sides of the camp, on the ground and high above it, and the sky over the palisade),
// the enemy manager with its pools warmed for a wave of each kind, the point fliers gather
// at, and the bars over the enemies on the scene's canvas. Binds EnemyManager,
// SpawnAreaManager and EnemyTarget.
void BuildEnemyField();

} // namespace Content
