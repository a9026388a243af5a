#pragma once
#include "engine/core/Object.h"
#include "gameplay/objectives/ProgressText.h"

#include <string>
#include <string_view>

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Gameplay::UI {

// The text and bar of a kind's own screen; the text's authored pattern ("{0}/{1}") is read
// once and filled on every refresh.
struct ObjectiveBar {
  // Editor-set.
  Engine::Handle<Engine::Label> progressText;
  Engine::Handle<Engine::Slider> progressBar;

  // Keeps the text's pattern; call once before the first Show.
  void TakePattern();
  void Show(float progress, std::string_view text);
  void Show(float progress, int value, int target);

private:
  std::string _progressLabel;
  ProgressText _text;
};

} // namespace Gameplay::UI
