#include "content/scenes/SceneSwitch.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace Content {

void SceneSwitch::Update() {
  using Engine::Input;
  if (!target.empty() && (Input::KeyPressed(SDLK_RETURN) || Input::KeyPressed(SDLK_SPACE)))
    Engine::SceneManager::LoadScene(target);
  else if (!back.empty() && Input::BackPressed())
    Engine::SceneManager::LoadScene(back);
}

} // namespace Content
