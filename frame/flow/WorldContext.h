#pragma once
#include "frame/InjectContext.h"

namespace World {

// The world-map prototype's context: its screen frame and a second, unsaved talent model
// (lookups by type then warn and get the project's, which was bound first).
class WorldContext final : public Kiv::ContextManagement::InjectContext {
protected:
  void OnInjectStart() override;
};

} // namespace World
