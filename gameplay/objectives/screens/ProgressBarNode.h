#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Gameplay::UI {

// A tick on a progress bar: one look while its stretch is to come, another once done.
class ProgressBarNode final : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::GameObject> normal;
  Engine::Handle<Engine::GameObject> complete;

  void SetIsComplete(bool value) {
    if (complete) complete->SetActive(value);
    if (normal) normal->SetActive(!value);
  }
};

} // namespace Gameplay::UI
