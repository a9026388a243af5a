#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children side by side, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
  /// 0: lays out along x.
  int MainAxis() const override { return 0; }
};

} // namespace Engine
