#pragma once

namespace Content {

// Physics layers of the hero and its load: the hero on "Hero", loose ore on "PickUp", the
// camp's pad on "DropArea". Ore drags along tiles and other ore but passes through the hero
// it hangs from; the pad notices nothing but the hero. Names a free layer for each the first
// time (with the cave's "Tile" and "Drill"); safe to call again.
void EnsureHeroLayers();
int HeroLayer();
int PickUpLayer();
int DropAreaLayer();

} // namespace Content
