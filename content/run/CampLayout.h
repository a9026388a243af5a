#pragma once
#include <glm/vec3.hpp>

namespace Content {

// Where the camp's pieces stand. The cave is the plane z = 0 seen from negative z; the camp sits
// on the ground row's top face (y = 0.5) and the battlefield lies behind it, towards positive z,
// where enemies come from and the turret looks.
namespace CampLayout {
// On the ground, in the camp's air (cells x -8..8, y 1..6).
// Where the hero starts, above the start cell, and where a teleport brings it back to.
inline constexpr glm::vec3 StartArea{0.0f, 1.2f, 0.0f};
inline constexpr glm::vec3 Hut{-5.0f, 1.4f, 0.6f};
inline constexpr glm::vec3 DropArea{4.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 DefendZone{-2.5f, 1.0f, 0.0f};
inline constexpr glm::vec3 DigUpgradeArea{7.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 ProtectUpgradeArea{-7.5f, 1.0f, 0.0f};
// The turret on the hut's roof, and the eye of the defend camera above and behind it, so the
// turret's head and barrel sit at the bottom of the view.
inline constexpr glm::vec3 Turret{-5.0f, 3.6f, 0.8f};
inline constexpr glm::vec3 DefendEye{-5.0f, 5.2f, -0.5f};
// The camp's body that enemies strike: a palisade across the battlefield just behind the cave.
inline constexpr glm::vec3 PalisadeCentre{0.0f, 1.5f, 2.5f};
inline constexpr glm::vec3 PalisadeSize{60.0f, 2.0f, 0.6f};
// The battlefield's ground and the far line where walkers enter.
inline constexpr float BattlefieldNearZ = 2.0f;
inline constexpr float BattlefieldFarZ = 60.0f;
inline constexpr float BattlefieldHalfWidth = 30.0f;
// Spawn areas (centre and size): walkers enter on the ground far out on both sides of the
// camp, fliers high above those, fallers in the sky straight over the palisade.
inline constexpr glm::vec3 GroundSpawnLeft{-17.0f, 1.5f, 55.0f};
inline constexpr glm::vec3 GroundSpawnRight{17.0f, 1.5f, 55.0f};
inline constexpr glm::vec3 GroundSpawnSize{14.0f, 0.2f, 6.0f};
inline constexpr glm::vec3 AirSpawnLeft{-16.0f, 10.0f, 50.0f};
inline constexpr glm::vec3 AirSpawnRight{16.0f, 10.0f, 50.0f};
inline constexpr glm::vec3 AirSpawnSize{12.0f, 4.0f, 6.0f};
inline constexpr glm::vec3 SkySpawn{0.0f, 24.0f, 2.5f};
inline constexpr glm::vec3 SkySpawnSize{40.0f, 4.0f, 0.1f};
// Where fliers gather to shoot: in the air in front of the palisade.
inline constexpr glm::vec3 FlierTarget{0.0f, 6.0f, 13.0f};
// The hills on the horizon, beyond the battlefield.
inline constexpr float HillsZ = 72.0f;
} // namespace CampLayout

} // namespace Content
