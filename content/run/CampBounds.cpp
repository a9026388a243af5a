#include "content/run/CampBounds.h"

#include "content/templates/Looks.h"
#include "content/templates/tiles/TileLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "gameplay/tiles/PrePopulatedTiles.h"

#include <array>

namespace Content {
namespace {
// Colliders reach well in front of and behind the cave plane, so nothing slips round them.
constexpr float ColliderDepth = 4.0f;
// Far enough that no screen shape sees past the cliffs' outer ends or tops.
constexpr float CliffWidth = 40.0f;
constexpr float CliffTopY = 20.0f;

void Solid(Engine::Transform& parent, const char* name, glm::vec3 centre, glm::vec3 size) {
  Engine::GameObject* go = Engine::GameObject::Create(name, &parent);
  go->SetLayer(TileLayer());
  go->GetTransform().SetLocalPosition(centre);
  go->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

// Layered rock from the ground up, its inner face exactly on the collider's, each layer
// standing out a little differently in front of the cave plane.
void CliffLooks(Engine::Transform& bounds, float innerX, float side) {
  static const std::array<std::shared_ptr<Engine::Material>, 3> strata{
      Lit({0.47f, 0.40f, 0.34f, 1}), Lit({0.54f, 0.47f, 0.39f, 1}), Lit({0.41f, 0.35f, 0.30f, 1})};
  constexpr float Back = 1.0f;
  for (int row = 0; row <= CampTopY; ++row) {
    const float front = -0.6f - 0.08f * static_cast<float>((row * 5 + 2) % 3);
    const float bottom = 0.5f + static_cast<float>(row);
    const float top = row == CampTopY ? CliffTopY : bottom + 1.0f;
    Box("CliffRock", &bounds, {innerX + side * CliffWidth / 2.0f, (bottom + top) / 2.0f, (front + Back) / 2.0f},
        {CliffWidth, top - bottom, Back - front}, strata[static_cast<size_t>(row) % strata.size()]);
  }
}

void Cliff(Engine::Transform& bounds, float innerX, float side) {
  const float height = CliffTopY - 0.5f;
  Solid(bounds, "CampCliff", {innerX + side * CliffWidth / 2.0f, 0.5f + height / 2.0f, 0.0f},
        {CliffWidth, height, ColliderDepth});
  CliffLooks(bounds, innerX, side);
}
} // namespace

void BuildCampBounds() {
  Engine::GameObject* open = Engine::GameObject::Create("PrePopulatedTiles");
  open->AddComponent<Gameplay::PrePopulatedTiles>();
  for (int y = 1; y <= CampTopY; ++y)
    for (int x = CampMinX; x <= CampMaxX; ++x) {
      Engine::GameObject* cell = Engine::GameObject::Create("Open", &open->GetTransform());
      cell->GetTransform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    }

  Engine::Transform& bounds = Engine::GameObject::Create("CampBounds")->GetTransform();
  Cliff(bounds, CampMinX - 0.5f, -1.0f);
  Cliff(bounds, CampMaxX + 0.5f, 1.0f);
  // The ceiling sits where the dig view's top edge stops, so no open sky lies above it.
  const float width = CampMaxX - CampMinX + 1.0f;
  Solid(bounds, "CampCeiling", {(CampMinX + CampMaxX) / 2.0f, CampCeilingY + 0.5f, 0.0f}, {width, 1.0f, ColliderDepth});
}

} // namespace Content
