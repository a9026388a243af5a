#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/PropertyId.h"
#include "gameplay/tiles/TileBreakInfo.h"

namespace Engine {
class Material;
class MeshRenderer;
class Template;
class Transform;
} // namespace Engine

namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay {

class IUnitHp;

// A tile's look: a randomised block material drawn once per tile object, cracks that grow as
// the tile loses HP, and the burst when it breaks.
class TileViewController : public Engine::Component {
public:
  static const Engine::PropertyId RandomOffset;
  static const Engine::PropertyId ScaleVariation;
  static const Engine::PropertyId CracksIntensity;

  // Editor-set. Without a block renderer the view draws nothing of its own.
  const Engine::Template* tileBreakVfxTemplate = nullptr;
  TileBreakInfo tileBreakInfo;
  Engine::MeshRenderer* blockRenderer = nullptr;
  Engine::Transform* visualRoot = nullptr;
  Kiv::Audio::AudioData* tileBreakSfx = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The renderer's own material, or null without a block renderer.
  Engine::Material* BlockMaterial() const { return _blockMat; }

private:
  void RandomizeLook();
  void OnHpChanged();
  void OnBeforeDead();

  IUnitHp* _unitHp = nullptr;
  Engine::Material* _blockMat = nullptr;
  Engine::EventToken _hpChangedToken = 0;
  Engine::EventToken _beforeDeadToken = 0;
};

} // namespace Gameplay
