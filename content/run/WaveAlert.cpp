/*
 * Builds the banner that calls the player to defend the camp, with a throbbing red background
 * driven by an animation clip. The object is returned still inactive, so it is up to the caller to
 * show it.
 */
#include "content/run/WaveAlert.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Content {
namespace {
using Engine::AnimationCurve;

constexpr Engine::Color Edge{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float ThrobSeconds = 1.0f;

// Goes from low to high and back within one period. It ends on the value it starts with, so a
// repeat shows no jump.
AnimationCurve Throb(float low, float high) {
  return AnimationCurve{{0.0f, low}, {ThrobSeconds * 0.5f, high}, {ThrobSeconds, low}};
}
} // namespace

Engine::GameObject& BuildWaveAlert(Engine::Transform& parent) {
  Engine::GameObject* alert = Engine::GameObject::Create("WaveAlert", &parent, false);
  auto& rect = Engine::RectTransform::Of(*alert);
  // Anchors and pivot share the parent's bottom middle, so the banner covers 180 to 244 units
  // above that edge.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.0f};
  rect.anchoredPosition = {0.0f, 180.0f};
  rect.sizeDelta = {460.0f, 64.0f};
  auto* banner = alert->AddComponent<Engine::Image>();
  banner->cornerRadius = 18.0f;
  banner->outlineWidth = 3.0f;
  banner->outlineColor = Edge;
  banner->raycastTarget = false;

  Engine::GameObject* text = Engine::GameObject::Create("Text", &alert->GetTransform());
  Engine::RectTransform::Of(*text).Stretch();
  auto* label = text->AddComponent<Engine::Label>();
  label->SetText("Defend the camp!");
  label->fontSize = 34.0f;
  label->bold = true;
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  label->raycastTarget = false;

  auto* animator = alert->AddComponent<Engine::Animator>();
  Engine::AnimationClip clip("Throb", true);
  // Red swings between 0.55 and 0.85 while alpha stays at 0.92. The clip is the only thing here
  // that colours the banner. The setter keeps a plain pointer to the image, which sits on the same
  // object as the animator.
  clip.AddColor(Throb(0.55f, 0.85f), Throb(0.06f, 0.12f), Throb(0.04f, 0.08f), AnimationCurve::Constant(0.92f),
                [banner](const glm::vec4& color) { banner->color = color; });
  animator->AddClip(std::move(clip));
  animator->Play("Throb");
  return *alert;
}

} // namespace Content
