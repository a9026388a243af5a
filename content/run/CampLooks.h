#pragma once

namespace Content {

// The surface camp's pictures: the rock behind the cave, the battlefield and hills, a
// hut and a drill rig beside the shaft. Purely visual; no colliders.
void BuildCampLooks();
// Light and sky colour of the dig view.
void SetUpDigLighting();

} // namespace Content
