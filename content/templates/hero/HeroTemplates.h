#pragma once

namespace Engine {
class GameObject;
}
namespace Gameplay {
class HeroController;
class IGameModeSource;
} // namespace Gameplay

namespace Content {

// Template names the gameplay scene refers to.
namespace HeroTemplateNames {
inline constexpr const char* Hero = "Hero";
inline constexpr const char* PickUpRope = "PickUpRope";
inline constexpr const char* DropArea = "DropArea";
inline constexpr const char* PickUpManager = "PickUpManager";
} // namespace HeroTemplateNames

// Registers the hero with the cave's drill, the rope, the camp's drop area, the pick-up manager
// and one pick-up per gem look ("CopperOrePickUp", ...), and names the "Hero", "PickUp" and
// "DropArea" physics layers. The hero, its carrying, the drop area and the manager bind
// themselves into the injector when cloned. Call after the configuration is loaded and after
// RegisterTileTemplates (the drill's sparks are a cave template), before the gameplay scene
// loads.
void RegisterHeroTemplates();

// The jetpack's hum for hero, on an object of its own: the mode switch hides the hero in Protect
// mode, and the hum pauses there and goes on from where it stopped instead of being cut off.
Engine::GameObject& AddJetpackHum(Gameplay::HeroController& hero, const Gameplay::IGameModeSource& modes);

} // namespace Content
