/*
 * Hooks the fitter into its object's RectTransform while enabled; the fit modes are not applied
 * here.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::OnEnable() { RectTransform::AttachPart<ContentSizeFitter>(*this); }

void ContentSizeFitter::OnDisable() { RectTransform::DetachPart<ContentSizeFitter>(*this); }

} // namespace Engine
