/*
 * Flashes an image when the camp reports damage. OnCreated stores the authored colour, hides the
 * image and subscribes; a hit then shows the image in that colour and tweens its alpha to 0, and
 * completion hides it again.
 */
#include "gameplay/hud/DamageVignetteScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "gameplay/camp/CampHealthController.h"

namespace Gameplay::UI {

void DamageVignetteScreen::OnCreated() {
  Engine::Image* image = vignette.Get();
  if (!image) return;
  _color = image->color;
  SetShown(false);
  if (!_campHealthController) return;
  _camp = _campHealthController;
  _damagedToken = _campHealthController->OnDamaged().Subscribe([this] { Flash(); });
}

void DamageVignetteScreen::Flash() {
  Engine::Image* image = vignette.Get();
  if (!image) return;
  SetShown(true);
  // The running fade ends before the colour is reset; otherwise two tweens would write to the same
  // image.
  _fade.Kill();
  image->color = _color;
  const Engine::Color clear{_color.r, _color.g, _color.b, 0.0f};
  _fade = Engine::Tweens::Color(
              image, [image] { return image->color; }, [image](const Engine::Color& c) { image->color = c; }, clear,
              duration)
              .OnComplete([this] { SetShown(false); });
}

void DamageVignetteScreen::SetShown(bool shown) {
  Engine::Image* image = vignette.Get();
  if (image && image->GetGameObject().ActiveSelf() != shown) image->GetGameObject().SetActive(shown);
}

void DamageVignetteScreen::OnDestroy() {
  // The tween's callbacks hold this screen and the image, so it must not run on after them.
  _fade.Kill();
  if (CampHealthController* camp = _camp.Get()) camp->OnDamaged().Unsubscribe(_damagedToken);
}

} // namespace Gameplay::UI
