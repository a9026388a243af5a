/*
 * Creates three saved models, asks the save manager to load each, and only then injects and binds
 * them, followed by the save manager, game info and backend.
 */
#include "frame/flow/ProjectContext.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "home/ChapterRun.h"

#include <stdexcept>

namespace Project {

void ProjectContext::OnInjectStart() {
  if (!saveManager || !lantraWrapper) throw std::logic_error("ProjectContext needs its save manager and backend");
  Engine::Log::Info("Project context created");
  Engine::Time::SetTargetFrameRate(60);

  _playerModel = std::make_shared<Home::PlayerModel>();
  // When nothing was loaded, the callback sets up the player through CreateNew; the other two
  // models pass no callback.
  saveManager->TryLoad(
      _playerModel,
      [player = _playerModel.get()](bool loaded) {
        if (!loaded) player->CreateNew();
      },
      "player");
  _currencyModel = std::make_shared<Kiv::Currency::CurrencyModel>();
  saveManager->TryLoad(_currencyModel, nullptr, "currencies");
  _talentModel = std::make_shared<Home::TalentModel>();
  saveManager->TryLoad(_talentModel, nullptr, "talents");

  InjectAndBind(_playerModel.get());
  InjectAndBind(_currencyModel.get());
  InjectAndBind(_talentModel.get());
  Bind(saveManager);
  auto* gameInfo = InstantiateAndBind<Gameplay::GameInfo>();
  if (chapterConfigData) Home::PrepareChapterRun(*gameInfo, *chapterConfigData, firstRunChapter);
  // BootManager's slot is an IPyrrel and lookups match exactly, so binding under LocalPyrrel would
  // leave it unfilled.
  Bind<Kiv::Pyrrel::IPyrrel>(lantraWrapper);
}

} // namespace Project
