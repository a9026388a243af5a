/*
 * Places the camp's scenery as tinted boxes, cones and spheres under one parent, and sets the
 * scene's light. The hut and rig use literal positions, so moving the hut or turret in CampLayout
 * leaves these pictures where they are. Only the battlefield and the hills take numbers from the
 * layout.
 */
#include "content/run/CampLooks.h"

#include "content/run/CampLayout.h"
#include "content/templates/Looks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Meshes.h"

#include <memory>

namespace Content {
namespace {
void BuildHut(Engine::Transform& camp) {
  auto wood = Lit({0.55f, 0.36f, 0.22f, 1});
  auto roof = Lit({0.75f, 0.22f, 0.18f, 1});
  auto window = Lit({1.0f, 0.85f, 0.45f, 1}, {0.9f, 0.7f, 0.3f, 1});
  Box("HutBody", &camp, {-5.0f, 1.4f, 0.6f}, {2.6f, 1.8f, 1.6f}, wood);
  Engine::GameObject& top =
      Box("HutRoof", &camp, {-5.0f, 2.75f, 0.6f}, {3.2f, 1.0f, 2.0f}, roof, Engine::Meshes::Cone());
  top.GetTransform().SetLocalScale({3.2f, 1.0f, 2.0f});
  // The body's front face lies at z -0.2; a pane 0.05 thick centred at -0.21 reaches -0.235, so it
  // stands out from the wall instead of being hidden in it.
  Box("HutWindow", &camp, {-5.4f, 1.5f, -0.21f}, {0.6f, 0.5f, 0.05f}, window);
  Box("HutDoor", &camp, {-4.5f, 1.05f, -0.21f}, {0.6f, 1.1f, 0.05f}, Lit({0.3f, 0.2f, 0.12f, 1}));
}

void BuildRig(Engine::Transform& camp) {
  auto steel = Lit({0.45f, 0.5f, 0.58f, 1});
  auto lamp = Lit({1.0f, 0.95f, 0.6f, 1}, {1.0f, 0.8f, 0.3f, 1});
  // Four units tall about y 2.5, the legs run from the ground at 0.5 up to the beam at 4.5.
  Box("RigLegLeft", &camp, {-0.9f, 2.5f, 0.9f}, {0.15f, 4.0f, 0.15f}, steel);
  Box("RigLegRight", &camp, {0.9f, 2.5f, 0.9f}, {0.15f, 4.0f, 0.15f}, steel);
  Box("RigBeam", &camp, {0.0f, 4.5f, 0.9f}, {2.1f, 0.2f, 0.2f}, steel);
  Box("RigLamp", &camp, {0.0f, 4.25f, 0.7f}, {0.35f, 0.25f, 0.35f}, lamp, Engine::Meshes::Sphere());
}
} // namespace

void BuildCampLooks() {
  Engine::Transform& camp = Engine::GameObject::Create("CampLooks")->GetTransform();
  // Rock far behind the cave, so dug-out cells show depth instead of sky.
  Box("CaveBackdrop", &camp, {0.0f, -200.5f, 1.2f}, {400.0f, 400.0f, 0.2f}, Lit({0.16f, 0.11f, 0.09f, 1}));
  // The battlefield's ground behind the cave, out to its far line, and hills beyond it.
  const float depth = CampLayout::BattlefieldFarZ + 20.0f - CampLayout::BattlefieldNearZ;
  // With the layout's 2 and 60 the depth is 78, so the ground runs from z 2 to 80.
  Box("Battlefield", &camp, {0.0f, 0.0f, CampLayout::BattlefieldNearZ + 0.5f * depth}, {400.0f, 1.0f, depth},
      Lit({0.4f, 0.56f, 0.3f, 1}));
  auto hills = Lit({0.42f, 0.58f, 0.40f, 1});
  for (int i = -6; i <= 6; ++i) {
    float x = i * 16.0f;
    float h = 8.0f + 2.0f * static_cast<float>((i * 7 + 13) % 5);
    Engine::GameObject& hill =
        Box("Hill", &camp, {x, 0.5f, CampLayout::HillsZ}, {24.0f, h, 10.0f}, hills, Engine::Meshes::Sphere());
    // The centre sits at ground level and the lower half is buried, so the height is doubled to
    // make up for it.
    hill.GetTransform().SetLocalScale({24.0f, h * 2.0f, 10.0f});
  }
  BuildHut(camp);
  BuildRig(camp);
}

void SetUpDigLighting() {
  Engine::Lighting::SetDirection(glm::normalize(glm::vec3(0.35f, -0.7f, 0.6f)));
  Engine::Lighting::SetColor({1.0f, 0.97f, 0.9f, 1.0f});
  Engine::Lighting::SetAmbient({0.36f, 0.36f, 0.42f, 1.0f});
}

} // namespace Content
