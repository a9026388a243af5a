#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace Engine::Detail {

// Packs rectangles into a fixed width with stb_rect_pack and reports the height used.
// Returns false when they do not fit into maxHeight.
bool PackRects(int width, int maxHeight, const std::vector<glm::ivec2>& sizes, std::vector<glm::ivec2>& positions,
               int& usedHeight);

// The smallest power of two at least n.
int NextPowerOfTwo(int n);

} // namespace Engine::Detail
