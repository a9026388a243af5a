#include "content/templates/powerups/PowerUpTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "gameplay/powerups/LogPowerUpController.h"

namespace Content {

void AddPowerUpTemplateNames(Kiv::Config::ConfigRegistry& registry) {
  for (const char* name : PowerUpTemplateNames) registry.Emplace<PowerUpTemplateName>(name);
}

void RegisterPowerUpTemplates() {
  for (const char* name : PowerUpTemplateNames)
    Engine::Templates::Register(
        name, [](Engine::GameObject& root) { root.AddComponent<Gameplay::PowerUps::LogPowerUpController>(); });
}

} // namespace Content
