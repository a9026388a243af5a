/*
 * Builds the deck, pad, strip, posts, lamps and beam of the defend zone under one root and gives
 * that root an animator with two clips. Both clips write the same targets, the emission colour of
 * five renderers and the pad's scale, so whichever plays sets the whole changing look. The clips
 * keep copies of the pointers, so the parts must be created before the clips and stay alive while
 * they play.
 */
#include "content/run/DefendZoneLook.h"

#include "content/templates/Looks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropertyId.h"

#include <array>

namespace Content {
namespace {
using Engine::AnimationCurve;

const Engine::PropertyId EmissionId("_EmissionColor");
constexpr Engine::Color PadColor{0.5f, 0.22f, 0.08f, 1.0f};
constexpr Engine::Color DimGlow{0.3f, 0.1f, 0.02f, 1.0f};
constexpr Engine::Color BrightGlow{1.4f, 0.55f, 0.1f, 1.0f};
constexpr float PulseSeconds = 0.8f;

// One colour channel from dim to bright and back over a pulse.
AnimationCurve Throb(float dim, float bright) {
  // First and last keys are equal, so the loop closes without a jump: red goes from 0.3 to 1.4 at
  // 0.4 seconds and back to 0.3 at 0.8.
  return AnimationCurve{{0.0f, dim}, {PulseSeconds * 0.5f, bright}, {PulseSeconds, dim}};
}

// Everything the pulse touches: the pad's glow and scale and the lamps' glow.
struct Glowing {
  Engine::Transform* Pad = nullptr;
  // Slots 0 to 4 hold the pad, the strip, the two lamps and the beam. SetGlow follows each
  // pointer, so all must be filled before the clips copy them.
  std::array<Engine::MeshRenderer*, 5> Renderers{};
};

void SetGlow(const Glowing& parts, const Engine::Color& glow) {
  for (Engine::MeshRenderer* renderer : parts.Renderers) renderer->Properties().SetColor(EmissionId, glow);
}

Engine::AnimationClip PulseClip(const Glowing& parts, const glm::vec3& padScale) {
  Engine::AnimationClip clip("Pulse", true);
  clip.AddColor(Throb(DimGlow.r, BrightGlow.r), Throb(DimGlow.g, BrightGlow.g), Throb(DimGlow.b, BrightGlow.b),
                AnimationCurve::Constant(1.0f), [parts](const glm::vec4& glow) { SetGlow(parts, glow); });
  // Only width and depth swell: on a 2 by 1.1 deck the pad is 1.65 by 0.8 and peaks at about 1.78
  // by 0.86, still inside the edge.
  clip.AddFloat(Throb(1.0f, 1.08f), [pad = parts.Pad, padScale](float s) {
    pad->SetLocalScale({padScale.x * s, padScale.y, padScale.z * s});
  });
  return clip;
}

Engine::AnimationClip IdleClip(const Glowing& parts, const glm::vec3& padScale) {
  Engine::AnimationClip clip("Idle");
  clip.AddColor(AnimationCurve::Constant(DimGlow.r), AnimationCurve::Constant(DimGlow.g),
                AnimationCurve::Constant(DimGlow.b), AnimationCurve::Constant(1.0f),
                [parts](const glm::vec4& glow) { SetGlow(parts, glow); });
  // Restores the base scale, which a pulse broken off midway would otherwise leave enlarged.
  clip.AddFloat(AnimationCurve::Constant(1.0f), [pad = parts.Pad, padScale](float) { pad->SetLocalScale(padScale); });
  return clip;
}
} // namespace

Engine::Animator& AddDefendPadLook(Engine::GameObject& root, const glm::vec3& size, float deckHeight) {
  Engine::Transform* parent = &root.GetTransform();
  Box("DefendPlate", parent, {0.0f, deckHeight + size.y * 0.5f, 0.0f}, size, Lit({0.32f, 0.34f, 0.38f, 1}),
      Engine::Meshes::BevelledBlock());
  const glm::vec3 padScale{size.x - 0.35f, 0.05f, size.z - 0.3f};
  const auto glowing = Lit(PadColor);
  // The pad is 0.05 thick and centred 0.02 above the deck's top, so its underside sinks 0.005 into
  // the deck and no gap shows.
  Engine::GameObject& pad = Box("DefendPad", parent, {0.0f, deckHeight + size.y + 0.02f, 0.0f}, padScale, glowing);
  // The dig camera looks along the ground: a lit strip on the deck's front and a beam over
  // the posts are what it sees of the zone.
  Engine::GameObject& strip = Box("DefendStrip", parent, {0.0f, deckHeight + size.y * 0.5f, -size.z * 0.5f - 0.01f},
                                  {size.x - 0.3f, size.y * 0.45f, 0.02f}, glowing);
  Glowing parts;
  parts.Pad = &pad.GetTransform();
  parts.Renderers[0] = pad.GetComponent<Engine::MeshRenderer>();
  parts.Renderers[1] = strip.GetComponent<Engine::MeshRenderer>();
  const auto post = Lit({0.25f, 0.25f, 0.28f, 1});
  const auto lamp = Lit({0.6f, 0.2f, 0.1f, 1});
  // For a deck raised 1.5 and 0.3 thick the posts are 3.2 tall; centring them at half that stands
  // them on the ground.
  const float postHeight = deckHeight + size.y + 1.4f;
  for (int side = 0; side < 2; ++side) {
    const float x = (side == 0 ? -0.5f : 0.5f) * (size.x - 0.15f);
    Box("DefendPost", parent, {x, postHeight * 0.5f, 0.3f}, {0.1f, postHeight, 0.1f}, post);
    Engine::GameObject& light =
        Box("DefendLamp", parent, {x, postHeight + 0.1f, 0.3f}, glm::vec3(0.26f), lamp, Engine::Meshes::Sphere());
    parts.Renderers[2 + side] = light.GetComponent<Engine::MeshRenderer>();
  }
  Engine::GameObject& beam =
      Box("DefendBeam", parent, {0.0f, postHeight - 0.1f, 0.3f}, {size.x - 0.15f, 0.16f, 0.06f}, glowing);
  parts.Renderers[4] = beam.GetComponent<Engine::MeshRenderer>();

  auto* animator = root.AddComponent<Engine::Animator>();
  animator->AddClip(PulseClip(parts, padScale));
  animator->AddClip(IdleClip(parts, padScale));
  animator->Play("Idle");
  return *animator;
}

} // namespace Content
