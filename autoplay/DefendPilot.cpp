#include "autoplay/DefendPilot.h"

#include "autoplay/BotPointer.h"
#include "content/config/ConfigAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "frame/Injector.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/combat/ProjectileSettings.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/waves/DefendAreaController.h"
#include "gameplay/waves/WaveManager.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace Autoplay {
namespace {
// Share of the remaining aim error corrected per frame: quick, without overshooting.
constexpr float AimGain = 0.35f;
// Screen widths a finger sweeps in one frame at most.
constexpr float MaxSweep = 0.2f;
// A finger that reaches the screen's edge lifts and grips again in the middle.
constexpr float GripMargin = 0.1f;
// Closer than this in front of the camera, an enemy is not aimed at through the view.
constexpr float MinDepth = 0.5f;
} // namespace

DefendPilot::DefendPilot(std::shared_ptr<Kiv::Injection::Injector> injector) : _injector(std::move(injector)) {}

DefendPilot::~DefendPilot() { Release(); }

bool DefendPilot::FindScene() {
  auto& injector = *_injector;
  _modes = injector.Get<Gameplay::GameModeManager>();
  _waves = injector.Get<Gameplay::WaveManager>();
  _enemies = injector.Get<Gameplay::EnemyManager>();
  _zone = injector.Get<Gameplay::DefendAreaController>();
  _camp = injector.Get<Gameplay::CampHealthController>();
  _camera = injector.Get<Engine::Camera>();
  _config = injector.Get<Gameplay::IGameplayConfig>();
  // All or nothing: Manning takes a found mode manager for a scene it can fight in.
  if (!(_modes && _waves && _enemies && _zone && _camp && _camera && _config)) {
    _modes = nullptr;
    return false;
  }
  _shotSpeed = std::max(1.0f, Content::ConfigAssets().Get<Gameplay::ProjectileSettings>("turretProjectile").speed);
  return true;
}

std::optional<glm::vec3> DefendPilot::Errand() const {
  if (!_waves || !_zone || !(_waves->IsWarning() || _waves->WaveInProgress())) return std::nullopt;
  // The zone's trigger, which may stand apart from its object (over a deck).
  if (auto* trigger = _zone->GetGameObject().GetComponent<Engine::Collider>()) return trigger->GetBounds().Center();
  return _zone->GetTransform().Position();
}

// The enemy nearest the camp, kept while it lives so the aim does not flick between two.
const Gameplay::EnemyController* DefendPilot::ChooseTarget() {
  const glm::vec3 camp = _camp->GetTransform().Position();
  float best = std::numeric_limits<float>::max();
  const Gameplay::EnemyController* nearest = nullptr;
  for (const Gameplay::EnemyController* enemy : _enemies->ActiveEnemies()) {
    if (enemy == _target && enemy->Hp() > 0.0f) return enemy;
    const float d = glm::distance(enemy->GetTransform().Position(), camp);
    if (enemy->Hp() > 0.0f && d < best) {
      best = d;
      nearest = enemy;
    }
  }
  return nearest;
}

void DefendPilot::Press(glm::vec2 viewport) {
  const glm::vec2 screen = glm::vec2(Engine::Input::ScreenSize());
  const glm::vec2 at = viewport * screen;
  if (_pointerDown)
    Engine::Input::InjectPointerMove(BotPointer, at);
  else
    Engine::Input::InjectPointerDown(BotPointer, at);
  _pointerDown = true;
  _pointer = viewport;
}

void DefendPilot::Release() {
  if (!_pointerDown) return;
  Engine::Input::InjectPointerUp(BotPointer, _pointer * glm::vec2(Engine::Input::ScreenSize()));
  _pointerDown = false;
}

bool DefendPilot::Manning() {
  if (!_modes && !FindScene()) return false;
  return _modes && _modes->CurrentGameMode() == Gameplay::GameMode::Protect;
}

bool DefendPilot::Update() {
  if (!Manning()) {
    Release();
    return false;
  }
  _target = ChooseTarget();
  if (!_target) {
    // Nothing to shoot: the finger rests, holding, in the middle.
    if (!_pointerDown) Press({0.5f, 0.5f});
    return true;
  }

  // Where the target will be when a shot gets there, as a player leads a moving target.
  const glm::vec3 at = _target->GetTransform().Position();
  const float dt = Engine::Time::DeltaTime();
  const glm::vec3 velocity = _target == _lastTarget && dt > 0.0f ? (at - _lastTargetPosition) / dt : glm::vec3(0.0f);
  _lastTarget = _target;
  _lastTargetPosition = at;
  const float flight = glm::distance(_camera->GetTransform().Position(), at) / _shotSpeed;
  // Where that point stands on screen against the crosshair, as angles.
  const glm::vec3 v = _camera->WorldToViewportPoint(at + velocity * flight);
  glm::vec2 error = glm::vec2(v) - glm::vec2(0.5f);
  if (v.z < MinDepth) {
    // Behind the view the projection mirrors: turn towards the target's side, the way the
    // screen's right lies (read off the projection of a point to the camera's right).
    const Engine::Transform& eye = _camera->GetTransform();
    const glm::vec3 ahead = eye.Position() + eye.Forward() * 10.0f;
    const float rightOnScreen = _camera->WorldToViewportPoint(ahead + eye.Right()).x > 0.5f ? 1.0f : -1.0f;
    const float side = glm::dot(at - eye.Position(), eye.Right()) * rightOnScreen;
    error = {side < 0.0f ? -0.5f : 0.5f, 0.0f};
  }
  const float verticalFov = _camera->fieldOfView;
  const glm::vec2 fov{2.0f * glm::degrees(std::atan(std::tan(glm::radians(verticalFov) / 2.0f) * _camera->Aspect())),
                      verticalFov};
  const float sensitivity = _config->ActionCameraSensitivity();
  if (sensitivity <= 0.0f) return true;

  // A drag turns the view the way the finger goes, so the finger moves towards the target.
  // A finger sweeps only so far in one frame: far turns take a few grips.
  const glm::vec2 move = glm::clamp(error * fov / sensitivity * AimGain, -MaxSweep, MaxSweep);

  glm::vec2 next = (_pointerDown ? _pointer : glm::vec2(0.5f)) + move;
  // Lifted for a frame before gripping again in the middle: a finger that jumped back while
  // down would drag the aim back with it.
  if (next.x < GripMargin || next.x > 1.0f - GripMargin || next.y < GripMargin || next.y > 1.0f - GripMargin) {
    Release();
    return true;
  }
  Press(next);
  return true;
}

} // namespace Autoplay
