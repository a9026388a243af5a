/*
 * Feeds the hero's steering into the animator every frame and switches the sweating look on and
 * off by events. Start caches the materials and subscribes; after that a move event compares the
 * hero's speed with StuckSpeed while a load is held, and a grab or drop clears the sweat and plays
 * its burst. SetSweatMode changes the flag and the look together.
 */
#include "gameplay/hero/HeroViewController.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/HeroController.h"
#include "gameplay/hero/HeroPickUpController.h"
#include "lib/feedback/FeedbackData.h"

#include <glm/glm.hpp>

namespace Gameplay {

namespace {
// Built on the first call and reused afterwards, so the id is made from its name once.
const Engine::PropertyId& MainTex() {
  static const Engine::PropertyId id("_MainTex");
  return id;
}
const Engine::PropertyId& EmissionColor() {
  static const Engine::PropertyId id("_EmissionColor");
  return id;
}
} // namespace

void HeroViewController::Start() {
  if (mouthRenderer) _mouthMat = &mouthRenderer->GetMaterial();
  if (bodyRenderer) _bodyMat = &bodyRenderer->GetMaterial();
  _hero = heroController;
  _pickUps = heroPickUpController;
  if (heroController) _moveToken = heroController->OnMove.Subscribe([this](float force) { HandleMove(force); });
  if (heroPickUpController) {
    _grabToken = heroPickUpController->OnGrab.Subscribe([this] { PlayEffect(grabFeedback, grabVfx); });
    _dropToken = heroPickUpController->OnDrop.Subscribe([this] { PlayEffect(dropFeedback, dropVfx); });
    _acquireAllToken = heroPickUpController->OnAcquireAll.Subscribe([this] {
      if (dropAllFeedback) dropAllFeedback->Play();
    });
  }
}

// Goes through the handles taken in Start, not the raw pointers, and skips an owner whose handle
// yields null.
void HeroViewController::OnDestroy() {
  if (HeroController* hero = _hero.Get()) hero->OnMove.Unsubscribe(_moveToken);
  if (HeroPickUpController* pickUps = _pickUps.Get()) {
    pickUps->OnGrab.Unsubscribe(_grabToken);
    pickUps->OnDrop.Unsubscribe(_dropToken);
    pickUps->OnAcquireAll.Unsubscribe(_acquireAllToken);
  }
}

void HeroViewController::Update() {
  if (!animator || !heroController) return;
  animator->SetFloat(MoveX, heroController->RequestedDirection.x);
  animator->SetFloat(MoveY, heroController->RequestedDirection.y);
}

// The flag checks make it act only on a change, so the sweat particles aren't restarted by every
// move event. With a load, speed 0.05 turns sweating on, 0.2 turns it off, and exactly 0.1 keeps
// the current state.
void HeroViewController::HandleMove(float) {
  if (!heroPickUpController || heroPickUpController->GrabbedCount() < 1) return;
  const float speed = glm::length(heroController->Velocity());
  if (speed < StuckSpeed && !_isinSweatMode)
    SetSweatMode(true);
  else if (speed > StuckSpeed && _isinSweatMode)
    SetSweatMode(false);
}

void HeroViewController::SetSweatMode(bool on) {
  _isinSweatMode = on;
  if (_mouthMat) _mouthMat->SetTextureOffset(MainTex(), on ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.0f));
  if (_bodyMat) _bodyMat->SetColor(EmissionColor(), on ? Engine::Color(0.7f, 0.0f, 0.0f, 1.0f) : Engine::Colors::Black);
  if (!sweatVfx) return;
  if (on)
    sweatVfx->Play();
  else
    sweatVfx->Stop();
}

// Clears the sweat because the load has just changed; a later move event sets it again if the hero
// is still stuck.
void HeroViewController::PlayEffect(const Kiv::VuvivOre::FeedbackData* feedback, Engine::ParticleSystem* vfx) {
  SetSweatMode(false);
  if (feedback) feedback->Play();
  Restart(vfx);
}

void HeroViewController::Restart(Engine::ParticleSystem* vfx) {
  if (!vfx) return;
  vfx->Stop(true);
  vfx->Play();
}

} // namespace Gameplay
