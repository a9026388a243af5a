#pragma once
#include "engine/core/Component.h"
#include "gameplay/cave/TileResourceData.h"
#include "gameplay/tiles/TileBreakInfo.h"

namespace Engine {
class Template;
}

namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay {

// The deposit shown inside a live tile; plays its burst and sound when the tile breaks.
class TileResourceController : public Engine::Component {
public:
  // Editor-set. The burst is a template whose root carries a TileBreakVfxController.
  const Engine::Template* tileBreakVfxTemplate = nullptr;
  TileBreakInfo tileBreakInfo;
  Kiv::Audio::AudioData* tileResourceBreakSfx = nullptr;

  const Gameplay::TileResourceData* TileResourceData() const { return _tileResourceData; }
  void Initialize(const Gameplay::TileResourceData& tileResourceData) { _tileResourceData = &tileResourceData; }
  // Plays the burst at the deposit and its sound.
  void Awake() override;
  void OnBreak();

private:
  const Gameplay::TileResourceData* _tileResourceData = nullptr;
};

} // namespace Gameplay
