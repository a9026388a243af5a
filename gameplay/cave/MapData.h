#pragma once
#include <cstdint>
#include <string_view>

namespace Gameplay::Data {

// The size of a chapter's cave (configuration).
struct MapData {
  static constexpr std::string_view AssetKind = "map size";

  int32_t width = 40;
  int32_t height = 120;

  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
};

} // namespace Gameplay::Data
