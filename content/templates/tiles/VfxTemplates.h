#pragma once

namespace Engine {
class Template;
}

namespace Content {

// "TileBreakVfx": a short burst of rock chips and dust, tinted by the breaking tile.
const Engine::Template& RegisterTileBreakVfxTemplate();
// "DrillHitVfx": the sparks of one drill hit.
const Engine::Template& RegisterDrillHitVfxTemplate();

} // namespace Content
