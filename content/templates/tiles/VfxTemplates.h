#pragma once

namespace Engine {
class Template;
}

namespace Content {

// "TileBreakVfx": a short burst of rock chips and dust, tinted by the breaking tile.
const Engine::Template& RegisterTileBreakVfxTemplate();

} // namespace Content
