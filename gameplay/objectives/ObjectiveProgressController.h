#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Gameplay::UI {

// The HUD's objective line: a bar and a rich-text label that every objective kind drives.
class ObjectiveProgressController final : public Engine::Component {
public:
  // Editor-set.
  Engine::Handle<Engine::Slider> progressBar;
  Engine::Handle<Engine::Label> descriptionText;

  void SetProgress(float value);
  void SetDescription(std::string_view text);
};

} // namespace Gameplay::UI
