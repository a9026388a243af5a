/*
 * Builds the drill object under the hero and wires its trigger, controller, animator and view
 * together. The picture is a separate child that the animation clip scales, while the trigger sits
 * on the drill object itself. The returned parts let the caller hang a mesh on the picture and
 * inject the controller.
 */
#include "content/templates/tiles/DrillTemplate.h"

#include "content/config/ConfigAssets.h"
#include "content/templates/tiles/TileLayers.h"
#include "content/templates/tiles/TileSounds.h"
#include "content/templates/tiles/TileTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/tiles/DrillController.h"
#include "gameplay/tiles/DrillSettings.h"
#include "gameplay/tiles/DrillViewController.h"
#include "lib/feedback/FeedbackData.h"

namespace Content {
namespace {
constexpr float DrillRadius = 0.22f;

// A function static, so the address handed to each drill's view stays valid after AddDrill
// returns.
const Kiv::VuvivOre::FeedbackData& DrillFeedback() {
  static const Kiv::VuvivOre::FeedbackData feedback{Engine::HapticPreset::LightImpact};
  return feedback;
}

// The drill's picture swells for a moment on every hit.
Engine::AnimationClip PunchClip(Engine::Transform& picture) {
  Engine::AnimationClip clip("Drill");
  // Scale goes from 1 at time 0 to 1.3 at 0.05 and back to 1 at 0.14, so a finished punch leaves
  // the picture at its normal size.
  auto curve = [] { return Engine::AnimationCurve::Linear({{0.0f, 1.0f}, {0.05f, 1.3f}, {0.14f, 1.0f}}); };
  // The clip keeps a reference to the picture's transform, so the picture must live as long as the
  // clip can play.
  clip.AddVector(curve(), curve(), curve(), [&picture](const glm::vec3& scale) { picture.SetLocalScale(scale); });
  return clip;
}
} // namespace

DrillParts AddDrill(Engine::GameObject& hero, Gameplay::HeroController& heroController) {
  DrillParts parts;
  parts.Drill = Engine::GameObject::Create("Drill", &hero.GetTransform());
  parts.Drill->SetLayer(DrillLayer());
  auto* trigger = parts.Drill->AddComponent<Engine::SphereCollider>();
  trigger->SetRadius(DrillRadius);
  trigger->SetIsTrigger(true);

  parts.Controller = parts.Drill->AddComponent<Gameplay::DrillController>();
  parts.Controller->heroController = &heroController;
  parts.Controller->settings = ConfigAssets().Get<Gameplay::DrillSettings>("tiles");

  // The punch scales the picture only: scaling the trigger would reshape it on every hit.
  parts.Picture = &Engine::GameObject::Create("Picture", &parts.Drill->GetTransform())->GetTransform();
  auto* animator = parts.Drill->AddComponent<Engine::Animator>();
  animator->AddClip(PunchClip(*parts.Picture));
  animator->PlayOnTrigger("Drill", "Drill");
  parts.View = parts.Drill->AddComponent<Gameplay::DrillViewController>();
  parts.View->drillController = parts.Controller;
  parts.View->animator = animator;
  // Found by name at this moment, so the spark template has to be registered already.
  parts.View->drillHitVfx = Engine::Templates::Find(TileTemplateNames::DrillHitVfx);
  parts.View->drillFeedback = &DrillFeedback();
  parts.View->drillSfx = &DrillHitSound();
  return parts;
}

} // namespace Content
