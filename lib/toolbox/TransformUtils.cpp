#include "lib/toolbox/TransformUtils.h"

#include "engine/core/GameObject.h"

namespace Kiv::Toolbox {

Engine::Transform& TransformUtils::RemoveAllChildren(Engine::Transform& transform,
                                                     const std::function<bool(Engine::Transform&)>& predicate) {
  // Destruction is deferred, so the child list stays as it is while we walk it.
  for (Engine::Transform* child : transform.Children())
    if (!predicate || predicate(*child)) Engine::GameObject::Destroy(&child->GetGameObject());
  return transform;
}

} // namespace Kiv::Toolbox
