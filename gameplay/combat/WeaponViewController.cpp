/*
 * Plays a weapon's shot effects by listening to its OnAttack event from Awake until OnDestroy. An
 * effect left unset is skipped.
 */
#include "gameplay/combat/WeaponViewController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "gameplay/combat/WeaponController.h"
#include "lib/audio/AudioData.h"
#include "lib/feedback/FeedbackData.h"
#include "lib/feedback/VfxController.h"

namespace Gameplay {

namespace {
constexpr glm::vec3 RecoilPunch{0.075f};
constexpr float RecoilSeconds = 0.15f;
} // namespace

void WeaponViewController::Awake() {
  if (!weaponController) return;
  _weapon = weaponController;
  _attackToken = weaponController->OnAttack.Subscribe([this] { OnAttack(); });
}

void WeaponViewController::OnDestroy() {
  if (_weapon) _weapon->OnAttack.Unsubscribe(_attackToken);
  if (shakeScaleTarget) Engine::Tweens::Kill(shakeScaleTarget, true);
}

void WeaponViewController::OnAttack() {
  if (shootAudioData) shootAudioData->Play();
  if (shootFeedback) shootFeedback->Play();
  if (shootVfx && muzzleFlashRoot) Kiv::VuvivOre::VfxController::Play(*shootVfx, muzzleFlashRoot->Position());
  if (!shakeScaleTarget) return;
  // Ends a running punch so the next starts from the rest scale. At 7.2 volleys per second they
  // come about 0.139 seconds apart, less than RecoilSeconds, and overlapping punches could leave
  // the scale off.
  Engine::Tweens::Complete(shakeScaleTarget);
  Engine::Tweens::PunchScale(*shakeScaleTarget, RecoilPunch, RecoilSeconds, 1, 1.0f);
}

} // namespace Gameplay
