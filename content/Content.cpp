#include "content/Content.h"

#include "content/project/ProjectTemplate.h"
#include "content/scenes/Scenes.h"

namespace Content {

void RegisterAll(const Settings& settings) {
  RegisterProjectTemplate();
  RegisterBootScene();
  RegisterHomeScene();
  RegisterGameplayScene(settings);
}

} // namespace Content
