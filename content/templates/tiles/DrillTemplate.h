#pragma once

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Gameplay {
class DrillController;
class DrillViewController;
class HeroController;
} // namespace Gameplay

namespace Content {

struct DrillParts {
  Engine::GameObject* Drill = nullptr;
  // Where the drill's picture goes: it swells for a moment on every hit.
  Engine::Transform* Picture = nullptr;
  // Needs injecting: list it in the hero's AutoInjector.
  Gameplay::DrillController* Controller = nullptr;
  Gameplay::DrillViewController* View = nullptr;
};

// Adds the drill under a hero: a small trigger sphere on the "Drill" layer with the drill,
// its view (a punch of the picture, sparks, a sound and a light vibration on every hit) and
// its distance from the configuration. Call after RegisterTileTemplates.
DrillParts AddDrill(Engine::GameObject& hero, Gameplay::HeroController& heroController);

} // namespace Content
