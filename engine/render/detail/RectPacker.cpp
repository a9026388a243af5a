/*
 * Places rectangles in a strip of fixed width with stb_rect_pack, and rounds sizes up to powers of
 * two.
 */
#include "engine/render/detail/RectPacker.h"

#include <algorithm>
#include <stb_rect_pack.h>

namespace Engine::Detail {

bool PackRects(int width, int maxHeight, const std::vector<glm::ivec2>& sizes, std::vector<glm::ivec2>& positions,
               int& usedHeight) {
  // With one node per unit of width, stb cannot run out of nodes while packing.
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  std::vector<stbrp_rect> rects(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) rects[i] = {int(i), sizes[i].x, sizes[i].y, 0, 0, 0};
  stbrp_context context;
  stbrp_init_target(&context, width, maxHeight, nodes.data(), int(nodes.size()));
  // No rectangles at all counts as success, with a used height of 0.
  const bool all = rects.empty() || stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;
  positions.assign(sizes.size(), glm::ivec2(0));
  usedHeight = 0;
  for (const stbrp_rect& r : rects) {
    // The id carries the input index, so positions line up with sizes.
    positions[size_t(r.id)] = {r.x, r.y};
    usedHeight = std::max(usedHeight, r.y + r.h);
  }
  return all;
}

int NextPowerOfTwo(int n) {
  // For 5, p goes 1, 2, 4, 8; 64 stays 64, and 0 or less gives 1. n must not exceed 2^30, the
  // largest power of two an int holds.
  int p = 1;
  while (p < n) p <<= 1;
  return p;
}

} // namespace Engine::Detail
