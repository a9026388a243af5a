#pragma once
#include "home/TalentSave.h"
#include "lib/save/ISavable.h"

namespace Home {

// The bought talent levels, saved under "talents".
class TalentModel : public Kiv::Save::ISavable {
public:
  Engine::Event<>& OnChanged() override { return _onChanged; }
  Kiv::Save::Save& Save() override { return _save; }
  const Home::TalentSave& TalentSave() const { return _save; }

private:
  Engine::Event<> _onChanged;
  Home::TalentSave _save = Home::TalentSave::Default();
};

} // namespace Home
