#pragma once
#include <string>
#include <string_view>

namespace Gameplay {

// Names a group of spawn areas; enemy kinds say which group they enter from. Its identity is
// the key, the name is for messages.
struct SpawnAreaType {
  static constexpr std::string_view AssetKind = "spawn area type";

  std::string name;

  const std::string& Name() const { return name; }
};

} // namespace Gameplay
