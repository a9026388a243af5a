/*
 * Registers a builder that puts the save manager, the backend and the project context on one root
 * object and links them by pointer. The first-run chapter lives in the current runtime, apart from
 * the template. The builder reads it when it runs, so a chapter must be set before the root is
 * built; setting it after registration still works.
 */
#include "content/project/ProjectTemplate.h"

#include "content/config/ConfigAssets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "frame/ProjectInitializer.h"
#include "frame/flow/ProjectContext.h"

namespace Content {
namespace {
struct FirstRunChapter {
  int Index = 0;
};
} // namespace

void SetFirstRunChapter(int chapterIndex) { Engine::Runtime::Current().Part<FirstRunChapter>().Index = chapterIndex; }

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
                                // Only the catalogue's address is kept here, so the catalogue has
                                // to outlive the context.
                                context->chapterConfigData = &ConfigAssets().Get<Home::ChapterConfigData>("chapters");
                                context->firstRunChapter = Engine::Runtime::Current().Part<FirstRunChapter>().Index;
                              });
}

} // namespace Content
