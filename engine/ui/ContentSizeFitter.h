#pragma once
#include "engine/core/Component.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its rectangle to its content (text, sprite, a layout group's children) on the axes
// that are not Unconstrained.
class ContentSizeFitter : public Component {
public:
  // Editor-set.
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void OnEnable() override;
  void OnDisable() override;
};

} // namespace Engine
