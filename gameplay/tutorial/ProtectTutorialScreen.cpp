#include "gameplay/tutorial/ProtectTutorialScreen.h"

#include "gameplay/run/FpsCameraController.h"

namespace Gameplay::UI {

void ProtectTutorialScreen::OnOpened() {
  if (!_cameraController || _moveToken) return;
  _subscribed = _cameraController;
  // Closing unsubscribes, whether the aim moved or the mode switch closed the hint first.
  _moveToken = _cameraController->OnMove.Subscribe([this] { Close(); });
}

void ProtectTutorialScreen::OnClosed() { Unsubscribe(); }

void ProtectTutorialScreen::OnDestroy() { Unsubscribe(); }

void ProtectTutorialScreen::Unsubscribe() {
  if (FpsCameraController* controller = _subscribed.Get()) controller->OnMove.Unsubscribe(_moveToken);
  _subscribed = nullptr;
  _moveToken = 0;
}

} // namespace Gameplay::UI
