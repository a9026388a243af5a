/*
 * Gives a tile a random look, shows its damage as cracks and plays its break effects. Awake sets
 * the look, then Start subscribes to the HP events of the IUnitHp on the same object, and those
 * subscriptions last until OnDestroy, across reuse from the pool.
 */
#include "gameplay/tiles/TileViewController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/combat/IUnitHp.h"
#include "gameplay/tiles/TileBreakVfxController.h"
#include "lib/audio/AudioData.h"

#include <stdexcept>

namespace Gameplay {

const Engine::PropertyId TileViewController::RandomOffset{"_RandomOffset"};
const Engine::PropertyId TileViewController::ScaleVariation{"_ScaleVariation"};
const Engine::PropertyId TileViewController::CracksIntensity{"_CracksIntensity"};

void TileViewController::Awake() {
  if (blockRenderer) RandomizeLook();
  if (tileBreakVfxTemplate) TileBreakVfxController::Prewarm(*tileBreakVfxTemplate);
}

void TileViewController::RandomizeLook() {
  // Stays null without a block renderer, hence the checks before later uses.
  _blockMat = &blockRenderer->GetMaterial();
  Engine::RandomStream& looks = Engine::Random::Looks();
  const float x = looks.Range(-1.0f, 1.0f);
  const float y = looks.Range(-1.0f, 1.0f);
  _blockMat->SetVector(RandomOffset, {x, y, 0.0f, 0.0f});
  _blockMat->SetFloat(ScaleVariation, looks.Range(0.85f, 1.15f));
  _blockMat->SetFloat(CracksIntensity, 0.0f);
  if (!visualRoot) return;
  glm::vec3 local = visualRoot->LocalPosition();
  // Adds to the current depth, so calling this again would shift the tile further instead of
  // rerolling it.
  local.z += looks.Range(-0.5f, 0.075f);
  visualRoot->SetLocalPosition(local);
}

void TileViewController::Start() {
  _unitHp = GetGameObject().GetComponent<IUnitHp>();
  if (!_unitHp) throw std::logic_error("TileViewController on '" + GetGameObject().Name() + "' needs an IUnitHp");
  _hpChangedToken = _unitHp->OnHpChanged().Subscribe([this] { OnHpChanged(); });
  _beforeDeadToken = _unitHp->OnBeforeDead().Subscribe([this] { OnBeforeDead(); });
}

void TileViewController::OnDestroy() {
  if (!_unitHp) return;
  _unitHp->OnHpChanged().Unsubscribe(_hpChangedToken);
  _unitHp->OnBeforeDead().Unsubscribe(_beforeDeadToken);
}

// With MaxHp 4, Hp 3 gives 1 - 2 / 4 = 0.5 and Hp 1 gives 1.
void TileViewController::OnHpChanged() {
  // Reaches 1 at Hp 1 and exceeds it below; the shader clamps.
  if (_blockMat) _blockMat->SetFloat(CracksIntensity, 1.0f - (_unitHp->Hp() - 1.0f) / _unitHp->MaxHp());
}

// The tile is still in place here, whereas on OnDead it goes back to the pool. The crack reset
// also holds, because TileController raises OnHpChanged before this event.
void TileViewController::OnBeforeDead() {
  if (tileBreakVfxTemplate)
    TileBreakVfxController::Play(*tileBreakVfxTemplate, GetTransform().Position(), tileBreakInfo);
  // A pooled tile must come back clean.
  if (_blockMat) _blockMat->SetFloat(CracksIntensity, 0.0f);
  if (tileBreakSfx) tileBreakSfx->Play();
}

} // namespace Gameplay
