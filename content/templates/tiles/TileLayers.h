#pragma once

namespace Content {

// Physics layers of the cave: tiles and walls on "Tile", the hero's drill on "Drill", which
// touches nothing but "Tile". Names a free layer for each the first time; safe to call again.
void EnsureTileLayers();
int TileLayer();
int DrillLayer();

} // namespace Content
