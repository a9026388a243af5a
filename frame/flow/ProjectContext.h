#pragma once
#include "frame/InjectContext.h"
#include "gameplay/run/GameInfo.h"
#include "home/PlayerModel.h"
#include "home/TalentModel.h"
#include "lib/backend/LocalPyrrel.h"
#include "lib/currency/CurrencyModel.h"
#include "lib/save/SaveManager.h"

#include <memory>

namespace Project {

// The context that lives for the whole application: saved models, the save manager, the
// hand-over record and the backend facade.
class ProjectContext final : public Kiv::ContextManagement::InjectContext {
public:
  Kiv::Save::SaveManager* saveManager = nullptr;
  Kiv::Pyrrel::LocalPyrrel* lantraWrapper = nullptr;

protected:
  void OnInjectStart() override;

private:
  std::shared_ptr<Home::PlayerModel> _playerModel;
  std::shared_ptr<Kiv::Currency::CurrencyModel> _currencyModel;
  std::shared_ptr<Home::TalentModel> _talentModel;
};

} // namespace Project
