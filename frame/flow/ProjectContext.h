#pragma once
#include "frame/InjectContext.h"
#include "gameplay/run/GameInfo.h"
#include "home/ChapterConfigData.h"
#include "home/PlayerModel.h"
#include "home/TalentModel.h"
#include "lib/backend/LocalPyrrel.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/save/SaveManager.h"

#include <memory>

namespace Project {

// The context that lives for the whole application: saved models, the save manager, the
// hand-over record and the backend facade. The hand-over record starts out prepared for a run
// of firstRunChapter, so a run entered without the home scene plays a real chapter.
class ProjectContext final : public Kiv::ContextManagement::InjectContext {
public:
  Kiv::Save::SaveManager* saveManager = nullptr;
  Kiv::Pyrrel::LocalPyrrel* lantraWrapper = nullptr;
  const Home::ChapterConfigData* chapterConfigData = nullptr;
  int firstRunChapter = 0;

protected:
  void OnInjectStart() override;

private:
  std::shared_ptr<Home::PlayerModel> _playerModel;
  std::shared_ptr<Kiv::Currency::CurrencyModel> _currencyModel;
  std::shared_ptr<Home::TalentModel> _talentModel;
};

} // namespace Project
