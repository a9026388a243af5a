#pragma once

namespace Engine {

struct RenderStats;

/// The renderer's figures for the last frame, at the top of the debug panel: what a frame
/// costs in draw calls and submission time, so a change that splits batches shows at once.
void DrawRenderStats(const RenderStats& stats);

} // namespace Engine
