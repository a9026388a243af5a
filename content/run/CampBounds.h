#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The open surface around the camp, as cells: the shaft above the start cell and the camp.
inline constexpr int CampMinX = -8;
inline constexpr int CampMaxX = 8;
inline constexpr int CampTopY = 6;
// The top of the camp's air, where the dig view's top edge stops (see DigCameraFit).
inline constexpr float CampCeilingY = CampTopY + 0.5f;

// The pre-opened cells above ground (the PrePopulatedTiles object and its children), the rock
// cliffs that close the camp at both sides and the ceiling at the top of the camp's air. The
// ground row below is the cave's own, live from the start.
void BuildCampBounds();

} // namespace Content
