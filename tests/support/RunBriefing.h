#pragma once
#include "engine/ui/Button.h"
#include "gameplay/objectives/screens/ObjectiveScreen.h"
#include "lib/ui/UIFrame.h"
#include "tests/support/HeadlessGame.h"

namespace TestSupport {

// A run is in play once the player confirms the objective's briefing, which opens (and holds
// game time still) as the intro ends. Confirms it as a tap on Go does, when it is open; true
// when it was.
inline bool ConfirmBriefing() {
  auto* frame = HeadlessGame::Injector().Get<Kiv::UiFramework::UIFrame>();
  if (!frame || !frame->IsCreated(Engine::TypeKeyOf<Gameplay::ObjectiveScreen>())) return false;
  auto& briefing = frame->Get<Gameplay::ObjectiveScreen>();
  if (!briefing.IsOpened()) return false;
  briefing.okButton->OnClick.Raise();
  return true;
}

// Frames through the intro until the briefing opens (at most limit), then confirms it.
inline bool PlayPastBriefing(int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (ConfirmBriefing()) return true;
    HeadlessGame::Frame();
  }
  return false;
}

} // namespace TestSupport
