#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// What a ContentSizeFitter sizes an axis to.
enum class FitMode {
  Unconstrained, ///< leaves the axis to the rectangle's own fields
  MinSize,       ///< the content's minimum size
  PreferredSize  ///< the content's preferred size
};

/// Sizes its rectangle to its content (text, sprite, a layout group's children) on the axes
/// that are not Unconstrained.
class ContentSizeFitter : public Component {
public:
  // Editor-set.
  FitMode horizontalFit = FitMode::Unconstrained; ///< the width's mode
  FitMode verticalFit = FitMode::Unconstrained;   ///< the height's mode

  /// Attaches to the object's rectangle; overrides must call it.
  void OnEnable() override;
  /// Detaches from the object's rectangle; overrides must call it.
  void OnDisable() override;
};

} // namespace Engine
