/*
 * Loads the scene named in back when the back button is pressed; an empty name turns this off.
 */
#include "content/scenes/SceneSwitch.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace Content {

void SceneSwitch::Update() {
  if (!back.empty() && Engine::Input::BackPressed()) Engine::SceneManager::LoadScene(back);
}

} // namespace Content
