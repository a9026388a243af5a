#include "engine/ui/LayoutElement.h"

namespace Engine {

void LayoutElement::Apply(LayoutSizes& sizes) const {
  const auto set = [](float& value, float override) {
    if (override >= 0.0f) value = override;
  };
  set(sizes.Min.x, minWidth);
  set(sizes.Min.y, minHeight);
  set(sizes.Preferred.x, preferredWidth);
  set(sizes.Preferred.y, preferredHeight);
  set(sizes.Flexible.x, flexibleWidth);
  set(sizes.Flexible.y, flexibleHeight);
}

} // namespace Engine
