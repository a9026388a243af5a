#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children stacked top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
  /// 1: lays out along y.
  int MainAxis() const override { return 1; }
};

} // namespace Engine
