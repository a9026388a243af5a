/*
 * Registers the element with its object's RectTransform while enabled, and overwrites layout sizes
 * field by field. Zero counts as an override: a preferredWidth of 0 replaces the incoming width,
 * while -1 leaves it alone.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::OnEnable() { RectTransform::AttachPart<LayoutElement>(*this); }

void LayoutElement::OnDisable() { RectTransform::DetachPart<LayoutElement>(*this); }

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
