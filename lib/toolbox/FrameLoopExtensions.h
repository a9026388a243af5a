#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/TypeKey.h"

namespace Kiv::Toolbox {

// Edits to a frame-loop tree. Unless allowDuplicates is set, nothing is inserted into a list
// that already holds a phase of the new phase's type. Each answers whether it inserted.
class FrameLoopExtensions {
public:
  // At the start or the end of owner's sub-phases.
  static bool InsertFirst(Engine::FramePhase& owner, Engine::FramePhase phase, bool allowDuplicates = false,
                          bool log = true);
  static bool InsertLast(Engine::FramePhase& owner, Engine::FramePhase phase, bool allowDuplicates = false,
                         bool log = true);

  // Next to the first phase of type reference, searched in owner's sub-phases and then depth
  // first in theirs.
  static bool InsertBefore(Engine::FramePhase& owner, Engine::TypeKey reference, Engine::FramePhase phase,
                           bool allowDuplicates = false, bool log = true);
  static bool InsertAfter(Engine::FramePhase& owner, Engine::TypeKey reference, Engine::FramePhase phase,
                          bool allowDuplicates = false, bool log = true);

  template <typename Reference>
  static bool InsertBefore(Engine::FramePhase& owner, Engine::FramePhase phase, bool allowDuplicates = false,
                           bool log = true) {
    return InsertBefore(owner, Engine::TypeKeyOf<Reference>(), std::move(phase), allowDuplicates, log);
  }
  template <typename Reference>
  static bool InsertAfter(Engine::FramePhase& owner, Engine::FramePhase phase, bool allowDuplicates = false,
                          bool log = true) {
    return InsertAfter(owner, Engine::TypeKeyOf<Reference>(), std::move(phase), allowDuplicates, log);
  }
};

} // namespace Kiv::Toolbox
