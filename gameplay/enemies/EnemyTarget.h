#pragma once
#include "engine/core/Component.h"

namespace Gameplay {

// Marks what seeking enemies fly at; bound for injection.
class EnemyTarget final : public Engine::Component {};

} // namespace Gameplay
