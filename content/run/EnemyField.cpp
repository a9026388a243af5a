/*
 * Assembles the objects that enemies need under one root, which stays inactive while it is built.
 * Components are added, their fields filled and their links listed in the binder and the injector
 * first; activating the root is the last step, so nothing starts half configured. The scene's
 * canvas must already exist, since the health bars are drawn on it.
 */
#include "content/run/EnemyField.h"

#include "content/config/ConfigAssets.h"
#include "content/run/CampLayout.h"
#include "content/templates/enemies/EnemyHealthBarTemplate.h"
#include "content/templates/enemies/EnemyNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "frame/AutoBinder.h"
#include "frame/AutoInjector.h"
#include "gameplay/enemies/EnemyData.h"
#include "gameplay/enemies/EnemyHealthBarManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/EnemyTarget.h"
#include "gameplay/waves/SpawnAreaController.h"
#include "gameplay/waves/SpawnAreaManager.h"
#include "gameplay/waves/SpawnAreaType.h"

#include <stdexcept>

namespace Content {
namespace {
using Engine::GameObject;

// Enemies of each kind a wave may hold at once without cloning in play.
constexpr int PrewarmedPerKind = 12;
// Room for four kinds at their full prewarmed count: 4 * 12 = 48 bars.
constexpr int PrewarmedBars = 4 * PrewarmedPerKind;

// Makes one spawn area: a box around a centre, marked with the shared type asset. The type's name
// is both the start of the object's name and the key looked up in the configuration, so it must
// match an asset there.
Gameplay::SpawnAreaController* AddArea(GameObject& parent, const char* type, const glm::vec3& centre,
                                       const glm::vec3& size) {
  GameObject* go = GameObject::Create(std::string(type) + "SpawnArea", &parent.GetTransform());
  go->GetTransform().SetPosition(centre);
  auto* box = go->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  // A trigger that touches nothing: only its bounds are read.
  box->SetEnabled(false);
  auto* area = go->AddComponent<Gameplay::SpawnAreaController>();
  area->areaCollider = box;
  area->SpawnAreaType = &ConfigAssets().Get<Gameplay::SpawnAreaType>(type);
  return area;
}

Gameplay::SpawnAreaManager& AddSpawnAreas(GameObject& root) {
  using namespace CampLayout;
  auto* manager = root.AddComponent<Gameplay::SpawnAreaManager>();
  // Areas may share a type: the two ground boxes are both Battlefield and the two air boxes both
  // BattlefieldAir, one on each side of the camp, while Sky has a single box.
  manager->spawnAreas = {
      AddArea(root, SpawnAreaTypeNames::Battlefield, GroundSpawnLeft, GroundSpawnSize),
      AddArea(root, SpawnAreaTypeNames::Battlefield, GroundSpawnRight, GroundSpawnSize),
      AddArea(root, SpawnAreaTypeNames::BattlefieldAir, AirSpawnLeft, AirSpawnSize),
      AddArea(root, SpawnAreaTypeNames::BattlefieldAir, AirSpawnRight, AirSpawnSize),
      AddArea(root, SpawnAreaTypeNames::Sky, SkySpawn, SkySpawnSize),
  };
  return *manager;
}

Gameplay::EnemyHealthBarManager& AddBars(GameObject& root) {
  auto* canvas = Engine::SceneManager::FindObjectOfType<Engine::Canvas>(true);
  // Stops the build at once, instead of leaving the bars with no canvas to sit on.
  if (!canvas) throw std::logic_error("The enemies' health bars need the scene's canvas");
  auto* bars = root.AddComponent<Gameplay::EnemyHealthBarManager>();
  bars->barTemplate = &Engine::Templates::Get(EnemyHealthBarName);
  bars->canvas = canvas;
  bars->prewarmBars = PrewarmedBars;
  return *bars;
}
} // namespace

void BuildEnemyField() {
  GameObject* root = GameObject::Create("EnemyField", nullptr, false);
  Gameplay::SpawnAreaManager& areas = AddSpawnAreas(*root);
  auto* enemies = root->AddComponent<Gameplay::EnemyManager>();
  enemies->prewarmKinds = ConfigAssets().All<Gameplay::EnemyData>();
  enemies->prewarmPerKind = PrewarmedPerKind;
  Gameplay::EnemyHealthBarManager& bars = AddBars(*root);
  GameObject* target = GameObject::Create("EnemyTarget", &root->GetTransform());
  target->GetTransform().SetPosition(CampLayout::FlierTarget);
  auto* enemyTarget = target->AddComponent<Gameplay::EnemyTarget>();
  // The two lists differ on purpose: the areas and the target are only offered to others, the bars
  // only receive, and the enemy manager does both.
  root->AddComponent<Kiv::Injection::AutoBinder>()->Add(&areas).Add(enemies).Add(enemyTarget);
  root->AddComponent<Kiv::Injection::AutoInjector>()->Add(enemies).Add(&bars);
  root->SetActive(true);
}

} // namespace Content
