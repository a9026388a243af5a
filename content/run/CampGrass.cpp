/*
 * Lays a thin strip of grass on each ground cell of the camp but the shaft's, and hides a strip
 * once the tile manager reports its cell broken.
 */
#include "content/run/CampGrass.h"

#include "content/templates/Looks.h"
#include "engine/core/GameObject.h"
#include "frame/AutoInjector.h"
#include "gameplay/tiles/TileManager.h"

namespace Content {

void CampGrass::OnReady() {
  _tiles = _tileManager;
  _brokenToken = _tileManager->OnTileBroken.Subscribe([this](Gameplay::IntVec2 cell) {
    if (cell.y != 0 || cell.x < CampMinX || cell.x > CampMaxX) return;
    // Column -8 maps to slot 0 and column 8 to slot 16; the shaft's slot 8 is null.
    if (Engine::GameObject* tuft = tufts[static_cast<size_t>(cell.x - CampMinX)]) tuft->SetActive(false);
  });
}

void CampGrass::OnDestroy() {
  // The manager may be gone first, so it is reached through the handle.
  if (Gameplay::TileManager* tiles = _tiles.Get()) tiles->OnTileBroken.Unsubscribe(_brokenToken);
}

void BuildCampGrass() {
  Engine::GameObject* go = Engine::GameObject::Create("CampGrass", nullptr, false);
  auto* grass = go->AddComponent<CampGrass>();
  const auto material = Lit({0.35f, 0.62f, 0.28f, 1});
  for (int x = CampMinX; x <= CampMaxX; ++x) {
    if (x == 0) continue; // the shaft
    grass->tufts[static_cast<size_t>(x - CampMinX)] =
        &Box("Grass", &go->GetTransform(), {static_cast<float>(x), 0.54f, 0.0f}, {1.0f, 0.08f, 1.1f}, material);
  }
  go->AddComponent<Kiv::Injection::AutoInjector>()->Add(grass);
  go->SetActive(true);
}

} // namespace Content
