#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace Kiv::Inputs {

// Gives each finger a slot: the lowest free one, so a slot freed by a lifted finger goes to
// the next finger down. The list only grows.
class TouchIndexer {
public:
  int StartTouch(int32_t touchId);
  // -1 when the id is not recorded.
  int GetTouchIndex(int32_t touchId) const;
  // Frees the id's slot; an unknown id does nothing.
  void EndTouch(int32_t touchId);
  // Frees every slot (the fingers' ups will not come).
  void Clear();
  size_t SlotCount() const { return _touchIdMap.size(); }

private:
  std::vector<std::optional<int32_t>> _touchIdMap;
};

} // namespace Kiv::Inputs
