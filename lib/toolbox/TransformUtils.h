#pragma once
#include "engine/core/Transform.h"

#include <functional>

namespace Kiv::Toolbox {

class TransformUtils {
public:
  // Destroys (at the end of the frame) every child object the predicate accepts, or every
  // child when it is empty.
  static Engine::Transform& RemoveAllChildren(Engine::Transform& transform,
                                              const std::function<bool(Engine::Transform&)>& predicate = {});
};

} // namespace Kiv::Toolbox
