#include "content/run/CampBounds.h"

#include "content/templates/tiles/TileLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/tiles/PrePopulatedTiles.h"

namespace Content {
namespace {
void Wall(Engine::Transform& parent, glm::vec3 centre, glm::vec3 size) {
  Engine::GameObject* go = Engine::GameObject::Create("CampWall", &parent);
  go->SetLayer(TileLayer());
  go->GetTransform().SetLocalPosition(centre);
  go->AddComponent<Engine::BoxCollider>()->SetSize(size);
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
  const float width = CampMaxX - CampMinX + 1.0f;
  const float height = CampTopY + 0.0f;
  Wall(bounds, {CampMinX - 1.0f, 0.5f + height / 2.0f, 0.0f}, {1.0f, height, 4.0f});
  Wall(bounds, {CampMaxX + 1.0f, 0.5f + height / 2.0f, 0.0f}, {1.0f, height, 4.0f});
  Wall(bounds, {(CampMinX + CampMaxX) / 2.0f, CampTopY + 1.0f, 0.0f}, {width + 2.0f, 1.0f, 4.0f});
  // The ground's top face, open only over the shaft: the ground row's cells stay hidden (and
  // without colliders) until digging reaches them from below.
  constexpr float reach = 200.0f;
  Wall(bounds, {-0.5f - reach / 2.0f, 0.55f, 0.0f}, {reach, 0.1f, 4.0f});
  Wall(bounds, {0.5f + reach / 2.0f, 0.55f, 0.0f}, {reach, 0.1f, 4.0f});
}

} // namespace Content
