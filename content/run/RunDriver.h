#pragma once

namespace Engine {
class GameObject;
}
namespace Kiv::Config {
class ConfigRegistry;
}
namespace Gameplay {
class GameModeManager;
}

namespace Content {

// The run driver and the mode switch: the GameplayManager (which starts the run once every
// binding it needs is there) and the GameModeManager, with the turret's controls bound for it.
Gameplay::GameModeManager& BuildRunDriver(const Kiv::Config::ConfigRegistry& assets, Engine::GameObject& turret);

} // namespace Content
