#include "content/Content.h"

#include "content/project/ProjectTemplate.h"
#include "content/scenes/Scenes.h"
#include "content/templates/hero/HeroTemplates.h"
#include "content/templates/tiles/TileTemplates.h"

namespace Content {

void RegisterAll(const Settings& settings) {
  RegisterProjectTemplate();
  RegisterTileTemplates();
  RegisterHeroTemplates();
  RegisterBootScene();
  RegisterHomeScene();
  RegisterGameplayScene(settings);
  RegisterWorldScene();
}

} // namespace Content
