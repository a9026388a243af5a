/*
 * Builds the visible side of the hero, its drill bit, gems, ropes and drop pad from simple meshes,
 * colours and particle systems, without any colliders or bodies. AddHeroModel assembles the hero
 * under one Model child and returns pointers to the parts that gameplay changes later; the game
 * objects own them. Parts made by AddPart share the default material and carry their colours on
 * their renderers. The mouth texture, the gem mesh and the flame and burst materials are made once
 * and reused.
 */
#include "content/templates/hero/HeroLooks.h"

#include "content/templates/hero/PickUpTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Content {
namespace {
using Engine::Color;
using Engine::GameObject;

// Built once for the whole file, so the helpers need not make an id from a string for each part.
const Engine::PropertyId ColorId{"_Color"};
const Engine::PropertyId EmissionId{"_EmissionColor"};
const Engine::PropertyId MainTexId{"_MainTex"};

constexpr Color SuitColor{1.00f, 0.70f, 0.18f, 1.0f};
constexpr Color VisorColor{0.10f, 0.16f, 0.26f, 1.0f};
constexpr Color VisorGlow{0.05f, 0.28f, 0.40f, 1.0f};
constexpr Color MetalColor{0.46f, 0.48f, 0.54f, 1.0f};
constexpr Color DrillColor{0.78f, 0.80f, 0.85f, 1.0f};
constexpr Color PadColor{0.20f, 0.55f, 0.40f, 1.0f};
constexpr Color PadGlow{0.12f, 0.65f, 0.40f, 1.0f};

// Adds one mesh as a child of parent. The colour and glow go into the renderer's own properties,
// so the shared default material stays unchanged and parts can differ. Black, the default glow,
// adds no light. The renderer is returned for callers that adjust the part further.
Engine::MeshRenderer* AddPart(GameObject& parent, const char* name, const std::shared_ptr<Engine::Mesh>& mesh,
                              const glm::vec3& position, const glm::vec3& scale, const Color& color,
                              const Color& glow = Engine::Colors::Black) {
  GameObject* part = GameObject::Create(name, &parent.GetTransform());
  part->GetTransform().SetLocalPosition(position);
  part->GetTransform().SetLocalScale(scale);
  auto* renderer = part->AddComponent<Engine::MeshRenderer>(mesh, Engine::Material::Default());
  renderer->Properties().SetColor(ColorId, color);
  renderer->Properties().SetColor(EmissionId, glow);
  return renderer;
}

// Top half the cheerful grin, bottom half the strained open mouth of a stuck hero.
std::shared_ptr<Engine::Texture> MouthTexture() {
  // Drawn on the first call and shared by every mouth after that.
  static const std::shared_ptr<Engine::Texture> texture = [] {
    constexpr int size = 32;
    // All zero means fully transparent, so pixels that put does not touch let the suit show
    // through.
    std::vector<uint8_t> pixels(size * size * 4, 0);
    auto put = [&](int x, int y, Color c) {
      // Four bytes a pixel, row by row: x = 1, y = 1 starts at byte (32 + 1) * 4 = 132.
      uint8_t* p = &pixels[size_t((y * size + x) * 4)];
      const glm::u8vec4 bytes = Engine::ToBytes(c);
      p[0] = bytes.r, p[1] = bytes.g, p[2] = bytes.b, p[3] = bytes.a;
    };
    // One pass over 16 rows draws both mouths: the grin at row y and the open mouth at row y + 16.
    for (int y = 0; y < size / 2; ++y)
      for (int x = 0; x < size; ++x) {
        // Maps the half's pixels to -1..1 in both directions: column 0 gives -1 and column 31
        // gives 1, as do rows 0 and 15.
        const float u = (x - 15.5f) / 15.5f, v = (y - 7.5f) / 7.5f;
        // The grin is a band around a parabola, cut off at 0.8 to each side. Its centre line is at
        // v = 0.35 in the middle and about -0.07 at the ends; v grows downwards, so the corners
        // turn up.
        if (std::abs(u) < 0.8f && std::abs(v - (0.35f - 0.65f * u * u)) < 0.22f) put(x, y, {0.22f, 0.08f, 0.06f, 1});
        // The same range for the lower half: y = 0 is row 16, and (16 - 23.5) / 7.5 = -1.
        const float w = (y + size / 2 - 23.5f) / 7.5f;
        // Below 1 inside an ellipse that reaches 0.55 to each side and 0.75 up and down.
        const float e = (u / 0.55f) * (u / 0.55f) + (w / 0.75f) * (w / 0.75f);
        // The top of the ellipse is pale, as teeth, and the rest dark red. Along the middle, y = 2
        // to 4 come out pale, which are rows 18 to 20 of the texture.
        if (e < 1.0f) put(x, y + size / 2, w < -0.45f ? Color{0.95f, 0.95f, 0.9f, 1} : Color{0.45f, 0.06f, 0.08f, 1});
      }
    return std::make_shared<Engine::Texture>("HeroMouth", size, size, Engine::TextureFormat::RGBA8, std::move(pixels));
  }();
  return texture;
}

// The mouth gets a material of its own, because its texture and scale differ from the other
// parts'. The quad is twice as wide as it is high, like the 32 by 16 half it shows, so the drawing
// keeps its proportions.
Engine::MeshRenderer* AddMouth(GameObject& model) {
  GameObject* mouth = GameObject::Create("Mouth", &model.GetTransform());
  mouth->GetTransform().SetLocalPosition({0.0f, -0.04f, -0.27f});
  mouth->GetTransform().SetLocalScale({0.18f, 0.09f, 1.0f});
  auto material = Engine::Material::Create(Engine::Shader::Unlit(), "HeroMouth");
  material->SetTexture(MainTexId, MouthTexture());
  // Shows half of the texture's height at a time; moving the texture offset by 0.5 swaps one mouth
  // for the other.
  material->SetTextureScale(MainTexId, {1.0f, 0.5f});
  // Needed for the empty pixels around the mouth to be see-through.
  material->SetRenderMode(Engine::RenderMode::Transparent);
  return mouth->AddComponent<Engine::MeshRenderer>(Engine::Meshes::Quad(), material);
}

// Works on a clone, so the default particle material keeps its own render mode for everything else
// that uses it.
std::shared_ptr<Engine::Material> Additive(const char* name) {
  auto material = Engine::Material::DefaultParticle()->Clone();
  material->SetName(name);
  material->SetRenderMode(Engine::RenderMode::Additive);
  return material;
}

// Gives the system a child object of its own, because the object's rotation is what aims the
// particles; Down and Up below are the angles for it.
Engine::ParticleSystem* AddParticles(GameObject& parent, const char* name, const glm::vec3& position,
                                     const glm::vec3& eulerAngles) {
  GameObject* go = GameObject::Create(name, &parent.GetTransform());
  go->GetTransform().SetLocalPosition(position);
  go->GetTransform().SetLocalEulerAngles(eulerAngles);
  return go->AddComponent<Engine::ParticleSystem>();
}

// The system's forward (+z) turned to point down.
constexpr glm::vec3 Down{90.0f, 0.0f, 0.0f};
constexpr glm::vec3 Up{-90.0f, 0.0f, 0.0f};

void AddFlame(GameObject& pack, float x) {
  AddPart(pack, "Nozzle", Engine::Meshes::Cone(), {x, -0.3f, 0.0f}, {0.13f, 0.14f, 0.13f}, MetalColor)
      ->GetTransform()
      .SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  // Static, so both nozzles and any later hero share one material.
  static const auto flameMaterial = Additive("JetpackFlame");
  Engine::ParticleSystem* flame = AddParticles(pack, "Flame", {x, -0.38f, 0.0f}, Down);
  flame->looping = true;
  flame->rateOverTime = 45.0f;
  flame->startLifetime = {0.15f, 0.28f};
  flame->startSpeed = {1.8f, 2.8f};
  flame->startSize = {0.10f, 0.16f};
  flame->shapeAngle = 8.0f;
  flame->startColor = {1.0f, 0.55f, 0.12f, 1.0f};
  flame->randomBetweenColors = true;
  flame->startColorMax = {1.0f, 0.88f, 0.35f, 1.0f};
  flame->endSizeMultiplier = 0.3f;
  flame->endAlpha = 0.0f;
  // The particles move with the pack, so the flame stays on the nozzle when the hero flies fast.
  flame->worldSpace = false;
  // At 45 a second and at most 0.28 seconds each, about 13 live at once, so the cap is not
  // reached.
  flame->maxParticles = 24;
  flame->material = flameMaterial;
}

void AddJetpack(GameObject& model) {
  GameObject* pack = GameObject::Create("Jetpack", &model.GetTransform());
  // Wider than the body, so the tanks show either side of it in the three-quarter view.
  pack->GetTransform().SetLocalPosition({0.0f, 0.02f, 0.24f});
  AddPart(*pack, "Tank", Engine::Meshes::Capsule(), {-0.2f, 0.0f, 0.0f}, {0.2f, 0.24f, 0.2f}, MetalColor);
  AddPart(*pack, "Tank", Engine::Meshes::Capsule(), {0.2f, 0.0f, 0.0f}, {0.2f, 0.24f, 0.2f}, MetalColor);
  AddPart(*pack, "Strap", Engine::Meshes::Cube(), {0.0f, 0.1f, 0.0f}, {0.46f, 0.07f, 0.1f}, {0.7f, 0.18f, 0.12f, 1});
  AddFlame(*pack, -0.2f);
  AddFlame(*pack, 0.2f);
}

// Makes a puff that waits to be played. The two colours are the ends of the range its particles
// are drawn from, and count is both the burst's size and the cap, so one burst fits whole.
Engine::ParticleSystem* AddBurst(GameObject& model, const char* name, const Color& from, const Color& to, int count) {
  static const auto burstMaterial = Additive("HeroBurst");
  Engine::ParticleSystem* burst = AddParticles(model, name, {0.0f, -0.1f, -0.1f}, {0.0f, 0.0f, 0.0f});
  burst->playOnAwake = false;
  burst->duration = 0.4f;
  burst->rateOverTime = 0.0f;
  burst->bursts = {{0.0f, count}};
  burst->shape = Engine::ParticleShape::Sphere;
  burst->shapeRadius = 0.2f;
  burst->startLifetime = {0.25f, 0.45f};
  burst->startSpeed = {1.0f, 2.2f};
  burst->startSize = {0.06f, 0.12f};
  burst->startColor = from;
  burst->randomBetweenColors = true;
  burst->startColorMax = to;
  burst->endAlpha = 0.0f;
  // Slows the particles down, which keeps the puff close to the hero.
  burst->drag = 2.0f;
  burst->maxParticles = count;
  burst->material = burstMaterial;
  return burst;
}

Engine::ParticleSystem* AddSweat(GameObject& model) {
  Engine::ParticleSystem* sweat = AddParticles(model, "Sweat", {0.0f, 0.36f, -0.12f}, Up);
  // Loops once started, but does not start by itself: whoever holds the returned system turns the
  // sweating on and off.
  sweat->playOnAwake = false;
  sweat->looping = true;
  sweat->rateOverTime = 7.0f;
  sweat->shapeAngle = 50.0f;
  sweat->startLifetime = {0.5f, 0.7f};
  sweat->startSpeed = {0.8f, 1.3f};
  sweat->startSize = {0.05f, 0.08f};
  sweat->startColor = {0.55f, 0.8f, 1.0f, 0.9f};
  sweat->gravityModifier = 0.35f;
  sweat->endAlpha = 0.0f;
  // At 7 a second and at most 0.7 seconds each, about 5 drops live at once.
  sweat->maxParticles = 12;
  return sweat;
}
} // namespace

HeroModelParts AddHeroModel(GameObject& root) {
  HeroModelParts parts;
  GameObject* model = GameObject::Create("Model", &root.GetTransform());
  parts.Model = &model->GetTransform();
  parts.Body = AddPart(*model, "Body", Engine::Meshes::Capsule(), glm::vec3(0.0f), {0.56f, 0.43f, 0.5f}, SuitColor);
  // The body's glow is the sweating look's to set, on its own material instance.
  parts.Body->Properties().Remove(EmissionId);
  // AddPart has set a glow on the renderer, which would hide the material's; it has to be removed
  // before a glow set here can show.
  parts.Body->GetMaterial().SetColor(EmissionId, Engine::Colors::Black);
  AddPart(*model, "Visor", Engine::Meshes::Sphere(), {0.0f, 0.17f, -0.19f}, {0.38f, 0.2f, 0.16f}, VisorColor,
          VisorGlow);
  AddPart(*model, "Lamp", Engine::Meshes::Sphere(), {0.0f, 0.39f, -0.1f}, glm::vec3(0.09f), {1, 0.95f, 0.7f, 1},
          {0.9f, 0.8f, 0.45f, 1});
  parts.Mouth = AddMouth(*model);
  AddJetpack(*model);
  parts.Sweat = AddSweat(*model);
  parts.GrabBurst = AddBurst(*model, "GrabBurst", {1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.75f, 0.3f, 1.0f}, 14);
  parts.DropBurst = AddBurst(*model, "DropBurst", {0.7f, 0.7f, 0.75f, 1.0f}, {0.9f, 0.45f, 0.3f, 1.0f}, 10);
  return parts;
}

// Stacks the cone, collar and arm along y under a single Bit transform, so that turning that one
// transform turns the whole tool. The arm lies on the negative side, opposite the tip.
Engine::Transform* AddDrillBit(GameObject& drill) {
  GameObject* bit = GameObject::Create("Bit", &drill.GetTransform());
  AddPart(*bit, "Cone", Engine::Meshes::Cone(), {0.0f, 0.05f, 0.0f}, {0.2f, 0.34f, 0.2f}, DrillColor,
          {0.08f, 0.08f, 0.1f, 1});
  AddPart(*bit, "Collar", Engine::Meshes::Cube(), {0.0f, -0.13f, 0.0f}, {0.22f, 0.07f, 0.22f}, {0.7f, 0.18f, 0.12f, 1});
  // The arm back to the hero, so the drill reads as held rather than floating.
  AddPart(*bit, "Arm", Engine::Meshes::Cube(), {0.0f, -0.27f, 0.0f}, {0.07f, 0.22f, 0.07f}, MetalColor);
  return &bit->GetTransform();
}

Engine::Transform* AddGemLook(GameObject& root, const GemLook& look) {
  // Four segments and two rings make an octahedron: a cut gem.
  static const std::shared_ptr<Engine::Mesh> gem = Engine::Meshes::MakeSphere(4, 2);
  // The gem is a child of root, so scaling the returned transform leaves the root's own scale
  // alone.
  return &AddPart(root, "Gem", gem, glm::vec3(0.0f), {0.32f, 0.4f, 0.32f}, look.Color, look.Glow)->GetTransform();
}

// Sets only widths and colours; the line's points are left to the component that drives the rope.
Engine::LineRenderer* AddRopeLook(GameObject& root) {
  auto* line = root.AddComponent<Engine::LineRenderer>();
  line->startWidth = 0.045f;
  line->endWidth = 0.03f;
  line->startColor = {0.62f, 0.48f, 0.30f, 1.0f};
  line->endColor = {0.50f, 0.38f, 0.24f, 1.0f};
  return line;
}

GameObject* AddDropPadLook(GameObject& root, const glm::vec3& size) {
  AddPart(root, "Pad", Engine::Meshes::BevelledBlock(), glm::vec3(0.0f), size, PadColor, PadGlow);
  // Places a beacon near each end, 0.1 inside the edge: a pad 2.6 wide has them at x = -1.2 and
  // 1.2, while its edges are at 1.3 to either side.
  for (float x : {-0.5f, 0.5f})
    AddPart(root, "Beacon", Engine::Meshes::Sphere(), {x * (size.x - 0.2f), size.y, -0.2f}, glm::vec3(0.14f),
            {0.6f, 1.0f, 0.8f, 1}, {0.4f, 0.95f, 0.6f, 1});
  Engine::ParticleSystem* fx = AddParticles(root, "CollectFx", {0.0f, size.y, 0.0f}, Up);
  fx->duration = 0.8f;
  fx->rateOverTime = 0.0f;
  fx->bursts = {{0.0f, 36}};
  fx->shapeAngle = 35.0f;
  // Spreads the sparkle with the pad: a width of 2.6 gives a radius of 1.04.
  fx->shapeRadius = size.x * 0.4f;
  fx->startLifetime = {0.5f, 0.9f};
  fx->startSpeed = {2.0f, 4.0f};
  fx->startSize = {0.08f, 0.16f};
  fx->startColor = {0.5f, 1.0f, 0.7f, 1.0f};
  fx->randomBetweenColors = true;
  fx->startColorMax = {1.0f, 0.9f, 0.4f, 1.0f};
  fx->gravityModifier = 0.4f;
  fx->endAlpha = 0.0f;
  fx->maxParticles = 36;
  // Not static, unlike the flame's and bursts' materials, so each pad makes a clone of its own.
  fx->material = Additive("CollectFx");
  // Stays off until whoever holds the returned object activates it.
  fx->GetGameObject().SetActive(false);
  return &fx->GetGameObject();
}

} // namespace Content
