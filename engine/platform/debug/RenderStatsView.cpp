/*
 * Writes a RenderStats as four lines of ImGui text under a header that starts open; it only reads
 * the figures, and a collapsed header skips the formatting.
 */
#include "engine/platform/debug/RenderStatsView.h"

#include "engine/render/RenderStats.h"

#include <imgui.h>

namespace Engine {

void DrawRenderStats(const RenderStats& stats) {
  if (!ImGui::CollapsingHeader("Renderer", ImGuiTreeNodeFlags_DefaultOpen)) return;
  ImGui::Text("Draw calls %d (mesh batches %d)", stats.DrawCalls, stats.Batches);
  ImGui::Text("Meshes %d drawn, %d culled; cameras %d", stats.MeshInstances, stats.Culled, stats.Cameras);
  ImGui::Text("Particles %d, line vertices %d, 2D quads %d", stats.Particles, stats.LineVertices, stats.ScreenQuads);
  ImGui::Text("Submission %.0f us", double(stats.SubmitMicroseconds));
}

} // namespace Engine
