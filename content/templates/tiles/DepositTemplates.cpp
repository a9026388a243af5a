/*
 * Builds ore and crystal deposits as clusters of small meshes on a block's front face, one
 * template per entry in DepositLooks. The look picks the shape, colour and glow, fixed tables
 * place the pieces, and the random looks stream varies their shade and angle. The root also gets a
 * controller holding the break effect, its colour and its sound.
 */
#include "content/templates/tiles/DepositTemplates.h"

#include "content/templates/tiles/TileLooks.h"
#include "content/templates/tiles/TileSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "gameplay/tiles/TileResourceController.h"

#include <glm/gtc/quaternion.hpp>

namespace Content {
namespace {
using Engine::GameObject;

const Engine::PropertyId ColorId{"_Color"};
const Engine::PropertyId EmissionId{"_EmissionColor"};
// The block's front face, towards the camera at -z: chunks sit on it and stick out.
constexpr float FrontFace = -0.5f;

// Position is the x and y on the block's face; z is worked out where the piece is placed.
struct Chunk {
  glm::vec2 Position;
  float Size;
};
// Spread over the face, clear of the bevelled rim.
constexpr Chunk OreChunks[] = {{{-0.18f, 0.14f}, 0.24f},
                               {{0.16f, 0.2f}, 0.18f},
                               {{0.05f, -0.16f}, 0.26f},
                               {{-0.22f, -0.2f}, 0.15f},
                               {{0.26f, -0.05f}, 0.14f}};
constexpr Chunk CrystalChunks[] = {
    {{0.0f, -0.05f}, 0.2f}, {{-0.2f, 0.1f}, 0.15f}, {{0.19f, 0.12f}, 0.14f}, {{0.08f, -0.25f}, 0.11f}};

Engine::MeshRenderer& AddPiece(GameObject& root, const std::shared_ptr<Engine::Mesh>& mesh, const DepositLook& look) {
  GameObject* piece = GameObject::Create("Piece", &root.GetTransform());
  auto* renderer = piece->AddComponent<Engine::MeshRenderer>(mesh, Engine::Material::Default());
  // Each clone shades a little differently, so neighbouring deposits do not look stamped.
  renderer->Properties().SetColor(ColorId, look.Color * Engine::Random::Looks().Range(0.85f, 1.1f));
  // Colours are set as properties of the renderer, so the default material that all the pieces
  // share stays unchanged.
  renderer->Properties().SetColor(EmissionId, look.Glow);
  return *renderer;
}

void AddOre(GameObject& root, const DepositLook& look) {
  for (const Chunk& chunk : OreChunks) {
    Engine::Transform& t = AddPiece(root, Engine::Meshes::Cube(), look).GetTransform();
    // The centre lies slightly behind the face: a chunk of size 0.24 is centred at z = -0.464 and,
    // before turning, reaches out to -0.584, so it looks embedded but still sticks out.
    t.SetLocalPosition({chunk.Position, FrontFace + chunk.Size * 0.15f});
    Engine::RandomStream& looks = Engine::Random::Looks();
    t.SetLocalEulerAngles({looks.Range(0.0f, 90.0f), looks.Range(0.0f, 90.0f), looks.Range(0.0f, 90.0f)});
    t.SetLocalScale(glm::vec3(chunk.Size));
  }
}

// Cones lean out of the face and fan upwards, so the camera sees their sides.
void AddCrystals(GameObject& root, const DepositLook& look) {
  for (const Chunk& chunk : CrystalChunks) {
    Engine::Transform& t = AddPiece(root, Engine::Meshes::Cone(), look).GetTransform();
    t.SetLocalPosition({chunk.Position, FrontFace});
    const float tilt = Engine::Random::Looks().Range(-35.0f, 35.0f);
    // The x term makes the cones spread outwards: a cone at x = -0.2 gets +18 degrees and leans
    // left, one at 0.19 gets about -17 and leans right. The random tilt of up to 35 degrees is
    // added on top.
    t.SetLocalEulerAngles({-25.0f, 0.0f, tilt + chunk.Position.x * -90.0f});
    t.SetLocalScale({chunk.Size, chunk.Size * 2.2f, chunk.Size});
  }
}

void BuildDeposit(GameObject& root, const DepositLook& look, const Engine::Template& burst) {
  auto* deposit = root.AddComponent<Gameplay::TileResourceController>();
  // Keeps only the address, so the burst template must outlive the deposits.
  deposit->tileBreakVfxTemplate = &burst;
  // Uses the look's plain colour, not the randomly shaded one of a single piece.
  deposit->tileBreakInfo.startColor = look.Color;
  deposit->tileResourceBreakSfx = &DepositBreakSound();
  // Shapes other than Crystal fall through to ore, so a new DepositShape needs its own branch
  // here.
  if (look.Shape == DepositShape::Crystal)
    AddCrystals(root, look);
  else
    AddOre(root, look);
}
} // namespace

void RegisterDepositTemplates(const Engine::Template& burst) {
  // Both captures are references, so the look and the burst must stay alive for as long as the
  // registered builder can run.
  for (const DepositLook& look : DepositLooks)
    Engine::Templates::Register(look.Name, [&look, &burst](GameObject& root) { BuildDeposit(root, look, burst); });
}

} // namespace Content
