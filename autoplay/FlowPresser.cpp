/*
 * Looks at the objective briefing, the game-complete screen and the game-over screen in that order
 * on each Update, and taps the button of the first one found open with a button set. The choice is
 * made afresh on every call.
 */
#include "autoplay/FlowPresser.h"

#include "engine/ui/Button.h"
#include "frame/Injector.h"
#include "gameplay/hud/GameCompleteScreen.h"
#include "gameplay/hud/GameOverScreen.h"
#include "gameplay/objectives/screens/ObjectiveScreen.h"
#include "lib/ui/UIFrame.h"

namespace Autoplay {
namespace {
// The screen's button when the screen is open.
template <class TScreen, class TButton>
Engine::Button* OpenScreens(Kiv::UiFramework::UIFrame& frame, TButton TScreen::*button) {
  // IsCreated is asked before Get, so a screen that was never made is passed over. Null also comes
  // back for an open screen whose button is not set.
  if (!frame.IsCreated(Engine::TypeKeyOf<TScreen>())) return nullptr;
  TScreen& screen = frame.Get<TScreen>();
  return screen.IsOpened() ? (screen.*button).Get() : nullptr;
}
} // namespace

FlowPresser::FlowPresser(std::shared_ptr<Kiv::Injection::Injector> injector) : _injector(std::move(injector)) {}

Engine::Button* FlowPresser::Choose() const {
  auto* frame = _injector->Get<Kiv::UiFramework::UIFrame>();
  if (!frame) return nullptr;
  if (Engine::Button* go = OpenScreens(*frame, &Gameplay::ObjectiveScreen::okButton)) return go;
  if (Engine::Button* next = OpenScreens(*frame, &Gameplay::GameCompleteScreen::continueButton)) return next;
  return OpenScreens(*frame, &Gameplay::GameOverScreen::continueButton);
}

bool FlowPresser::Update() {
  Engine::Button* button = Choose();
  if (!button) return false;
  _tapper.Tap(*button);
  return true;
}

} // namespace Autoplay
