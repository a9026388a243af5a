#pragma once
#include "engine/core/Event.h"
#include "lib/save/Save.h"

namespace Kiv::Save {

// A model whose record the save manager loads once and writes after it raised OnChanged.
class ISavable {
public:
  virtual ~ISavable() = default;
  virtual Engine::Event<>& OnChanged() = 0;
  virtual Kiv::Save::Save& Save() = 0;
};

} // namespace Kiv::Save
