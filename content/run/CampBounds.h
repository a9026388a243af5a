#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The open surface around the camp, as cells: the shaft above the start cell and the camp.
inline constexpr int CampMinX = -8;
inline constexpr int CampMaxX = 8;
inline constexpr int CampTopY = 6;

// The pre-opened cells above ground (the PrePopulatedTiles object and its children) and the
// invisible floor, walls and ceiling that keep the hero in the camp's air.
void BuildCampBounds();

} // namespace Content
