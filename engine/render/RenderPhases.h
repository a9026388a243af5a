#pragma once

// Sub-phases the render system adds to Engine::Phases::Render, in this order. Insert before
// DrawScreen to submit 2D drawing late in the frame.
namespace Engine::Phases {
struct DrawWorld {};  // every camera: meshes, particles, lines and trails
struct DrawScreen {}; // the 2D screen layer, in submission order
struct Present {};    // swap buffers; stats of the frame become Stats()
} // namespace Engine::Phases
