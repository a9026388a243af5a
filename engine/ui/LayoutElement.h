#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

/// Overrides the sizes a layout group or fitter sees for this rectangle; negative values
/// leave the object's own sizes. Sizes are in canvas units.
class LayoutElement : public Component {
public:
  // Editor-set.
  bool ignoreLayout = false;     ///< the parent's layout group skips this rectangle
  float minWidth = -1.0f;        ///< canvas units; negative: the object's own
  float minHeight = -1.0f;       ///< canvas units; negative: the object's own
  float preferredWidth = -1.0f;  ///< canvas units; negative: the object's own
  float preferredHeight = -1.0f; ///< canvas units; negative: the object's own
  float flexibleWidth = -1.0f;   ///< relative share of spare width; negative: the object's own
  float flexibleHeight = -1.0f;  ///< relative share of spare height; negative: the object's own

  /// Replaces the sizes whose override is not negative.
  void Apply(LayoutSizes& sizes) const;
  /// Attaches to the object's rectangle; overrides must call it.
  void OnEnable() override;
  /// Detaches from the object's rectangle; overrides must call it.
  void OnDisable() override;
};

} // namespace Engine
