#pragma once

namespace Content {

// The camp's body that enemies strike: the palisade of CampLayout, seen and solid (on the
// unit layer, where it stops enemies and is found by their touch), with the camp's health,
// a sound and a camera shake on every hit; the battlefield's floor that enemies coming down
// beside it land on; and the camp's health bar in the top left corner of the scene's canvas,
// read in the dig view and the turret view alike. Binds CampHealthController.
void BuildCampBody();

} // namespace Content
