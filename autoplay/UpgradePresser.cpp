/*
 * Runs a small state machine, one step per Update call: choose a button, wait while it settles,
 * then press and release it through injected pointer events. _button carries the choice from call
 * to call, _settleFrames counts the wait down, and _heldFrames above zero means the tap pointer is
 * down. A choice that goes away or stops being interactable is dropped, and a later call chooses
 * afresh.
 */
#include "autoplay/UpgradePresser.h"

#include "autoplay/BotPointer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/Injector.h"
#include "gameplay/upgrades/UpgradeScreen.h"
#include "lib/ui/UIFrame.h"

namespace Autoplay {
namespace {
// The steering finger stays down meanwhile: taps come from a second one.
constexpr int TapPointer = BotPointer + 1;
// Long enough for the screen to open and lay out before it is read, as a player looks first.
constexpr int SettleFrames = 20;
constexpr int TapFrames = 3;
} // namespace

UpgradePresser::UpgradePresser(std::shared_ptr<Kiv::Injection::Injector> injector, bool spends)
    : _injector(std::move(injector)), _spends(spends) {}

// A tap cut short here would otherwise leave its pointer down with nobody left to release it.
UpgradePresser::~UpgradePresser() {
  if (_heldFrames > 0) Engine::Input::InjectPointerUp(TapPointer, _at);
}

Engine::Button* UpgradePresser::Choose() const {
  using Gameplay::Upgrades::UpgradeScreen;
  auto* frame = _injector->Get<Kiv::UiFramework::UIFrame>();
  if (!frame || !frame->IsCreated(Engine::TypeKeyOf<UpgradeScreen>())) return nullptr;
  UpgradeScreen& screen = frame->Get<UpgradeScreen>();
  if (!screen.IsOpened()) return nullptr;
  // With no interactable upgrade button the search falls through to the resume button, so spending
  // ends by itself.
  if (_spends)
    for (const auto& shown : screen.Buttons())
      if (Engine::Button* button = shown.Button->Button(); button && button->Interactable()) return button;
  return screen.ResumeButton.Get();
}

void UpgradePresser::Tap() {
  if (_heldFrames == 0) Engine::Input::InjectPointerDown(TapPointer, _at);
  // With TapFrames at 3 the first call presses, the second only counts and the third releases.
  if (++_heldFrames < TapFrames) return;
  Engine::Input::InjectPointerUp(TapPointer, _at);
  _heldFrames = 0;
  _button.Reset();
}

bool UpgradePresser::Update() {
  // A press under way is finished before the button is checked again, so the pointer is released
  // even if the button disappears meanwhile.
  if (_heldFrames > 0) {
    Tap();
    return true;
  }
  if (!_button) {
    Engine::Button* choice = Choose();
    if (!choice) return false;
    _button = choice;
    _settleFrames = SettleFrames;
  }
  Engine::Button* button = _button.Get();
  if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->Interactable()) {
    _button.Reset();
    return true;
  }
  // The call that chooses the button already counts as one, so with 20 settle frames the press
  // falls on the 21st call.
  if (_settleFrames > 0) {
    --_settleFrames;
    return true;
  }
  // Measured after the wait, so layout changes in between are taken in; the release reuses the
  // same point.
  _at = Engine::RectTransform::Of(button->GetGameObject()).ScreenRect().Center();
  Tap();
  return true;
}

} // namespace Autoplay
