#pragma once
#include "lib/save/Save.h"
#include "lib/save/SaveJson.h"

namespace Home {

// {"talentLevels":{"drill":2}}: levels bought per talent uid; a talent never bought has no entry.
struct TalentSave : Kiv::Save::Save {
  Kiv::Save::SaveMap<int> TalentLevels;

  static TalentSave Default() { return {}; }

  void WriteJson(Kiv::Save::Json& out) const override { out["talentLevels"] = Kiv::Save::MapJson(TalentLevels); }
  void ReadJson(const Kiv::Save::Json& in) override { Kiv::Save::ReadMember(in, "talentLevels", TalentLevels); }
};

} // namespace Home
