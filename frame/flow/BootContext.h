#pragma once
#include "frame/InjectContext.h"

namespace Gameplay {

// The boot scene's context binds nothing of its own: creating it brings up the project context.
class BootContext final : public Kiv::ContextManagement::InjectContext {};

} // namespace Gameplay
