#pragma once

namespace Content {

// The camp's body that enemies strike: the palisade of CampLayout, seen and solid (on the
// unit layer, where it stops enemies and is found by their touch), with the camp's health,
// a sound and a camera shake on every hit; and the battlefield's floor that enemies coming
// down beside it land on. Binds CampHealthController; the HUD shows its health.
void BuildCampBody();

} // namespace Content
