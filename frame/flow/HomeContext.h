#pragma once
#include "frame/InjectContext.h"

namespace Home {

// The home scene's context: its screen frame and the chapter record.
class HomeContext final : public Kiv::ContextManagement::InjectContext {
protected:
  void OnInjectStart() override;
};

} // namespace Home
