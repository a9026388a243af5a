#pragma once

namespace Content {

// The surface camp's pictures: the sky and the rock behind the cave, the ground strip, a
// hut and a drill rig beside the shaft. Purely visual; no colliders.
void BuildCampLooks();
// Light and sky colour of the dig view.
void SetUpDigLighting();

} // namespace Content
