#pragma once
#include "gameplay/cave/IntVec2.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace Gameplay {

class Map;
class RoomMap;
class TileResourceMap;

// What the cave's debug overlay shows, built once per cave: every room's index near its
// centre, every diggable cell reachable from the start labelled with its tile type (a cell
// the flood cannot reach stays blank) and a marker on every deposit. Text is stored inline,
// so showing the labels every frame allocates nothing.
class CaveDebugLabels {
public:
  enum class Kind : uint8_t { RoomNumber, CellLabel, Deposit };

  struct Label {
    Kind LabelKind = Kind::CellLabel;
    glm::vec3 Position{0.0f}; // world; z towards the camera, in front of the tiles
    std::array<char, 12> Text{};
    uint8_t Length = 0;

    std::string_view View() const { return {Text.data(), Length}; }
  };

  static constexpr float LabelDepth = -1.0f;
  static constexpr float DepositDepth = -0.5f;

  void Build(const Map& map, const RoomMap& roomMap, const TileResourceMap& tileResourceMap);
  void Clear() { _labels.clear(); }
  bool IsEmpty() const { return _labels.empty(); }
  const std::vector<Label>& Labels() const { return _labels; }

private:
  void AddRoomNumbers(const RoomMap& roomMap);
  void AddReachableCells(const Map& map);
  void AddDeposits(const Map& map, const TileResourceMap& tileResourceMap);
  void Add(Kind kind, IntVec2 cell, float depth, int32_t number);

  std::vector<Label> _labels;
  std::vector<IntVec2> _queue;
  std::vector<bool> _reached;
};

} // namespace Gameplay
