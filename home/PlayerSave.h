/*
 * Holds the player's level, 1 by default, and writes and reads it under the JSON key "Level".
 */
#pragma once
#include "lib/save/Save.h"
#include "lib/save/SaveJson.h"

namespace Home {

// {"Level":1}
struct PlayerSave : Kiv::Save::Save {
  int Level = 1;

  static PlayerSave Default() { return {}; }

  void WriteJson(Kiv::Save::Json& out) const override { out["Level"] = Level; }
  void ReadJson(const Kiv::Save::Json& in) override { Kiv::Save::ReadMember(in, "Level", Level); }
};

} // namespace Home
