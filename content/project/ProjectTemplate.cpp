#include "content/project/ProjectTemplate.h"

#include "engine/core/Template.h"
#include "frame/ProjectInitializer.h"
#include "frame/flow/ProjectContext.h"

namespace Content {

void RegisterProjectTemplate() {
  Engine::Templates::Register(std::string(Kiv::ContextManagement::ProjectInitializer::ProjectFilename),
                              [](Engine::GameObject& root) {
                                auto* saveManager = root.AddComponent<Kiv::Save::SaveManager>();
                                saveManager->autoSave = true;
                                saveManager->autoSaveTime = 5;
                                auto* backend = root.AddComponent<Kiv::Pyrrel::LocalPyrrel>();
                                auto* context = root.AddComponent<Project::ProjectContext>();
                                context->saveManager = saveManager;
                                context->lantraWrapper = backend;
                              });
}

} // namespace Content
