#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

// Overrides the sizes a layout group or fitter sees for this rectangle; negative values
// leave the object's own sizes.
class LayoutElement : public Component {
public:
  // Editor-set.
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;

  void Apply(LayoutSizes& sizes) const;
  void OnEnable() override;
  void OnDisable() override;
};

} // namespace Engine
