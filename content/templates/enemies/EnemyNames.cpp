/*
 * Registers every enemy template name and spawn area type under its own name; a spawn area type
 * also stores that name.
 */
#include "content/templates/enemies/EnemyNames.h"

#include "gameplay/waves/SpawnAreaType.h"

namespace Content {

void AddEnemyNames(Kiv::Config::ConfigRegistry& registry) {
  for (const char* name : EnemyTemplateNames::All) registry.Emplace<EnemyTemplateName>(name);
  for (const char* name : SpawnAreaTypeNames::All) registry.Emplace<Gameplay::SpawnAreaType>(name).name = name;
}

} // namespace Content
