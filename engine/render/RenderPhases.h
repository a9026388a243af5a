#pragma once

// Sub-phases the render system adds to Engine::Phases::Render, in this order. Insert before
// DrawScreen to submit 2D drawing late in the frame.
namespace Engine::Phases {
/// Every camera: meshes, particles, lines and trails.
struct DrawWorld {};
/// The 2D screen layer, in submission order.
struct DrawScreen {};
/// Swap buffers; stats of the frame become Stats().
struct Present {};
} // namespace Engine::Phases
