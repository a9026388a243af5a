/*
 * Registers all the game's content with the engine in one call, with sounds and templates ahead of
 * the scenes, and lists the scene names separately so that they can be asked for without
 * registering anything.
 */
#include "content/Content.h"

#include "content/project/ProjectTemplate.h"
#include "content/scenes/Scenes.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/combat/CombatTemplates.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "content/templates/hero/HeroTemplates.h"
#include "content/templates/powerups/PowerUpTemplates.h"
#include "content/templates/tiles/TileTemplates.h"

namespace Content {

void RegisterAll() {
  RegisterSounds();
  RegisterProjectTemplate();
  RegisterTileTemplates();
  RegisterHeroTemplates();
  RegisterPowerUpTemplates();
  RegisterCombatTemplates();
  RegisterEnemyTemplates();
  RegisterBootScene();
  RegisterHomeScene();
  RegisterGameplayScene();
  RegisterWorldScene();
}

const std::vector<std::string>& SceneNames() {
  // Written by hand, so a scene added to RegisterAll needs its name here too. The list is built on
  // the first call and shared afterwards.
  static const std::vector<std::string> names{BootSceneName, "HomeScene", "GameplayScene", "WorldScene"};
  return names;
}

} // namespace Content
