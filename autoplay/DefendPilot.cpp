#include "autoplay/DefendPilot.h"

#include "autoplay/BotPointer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/Injector.h"
#include "gameplay/camp/CampHealthController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/run/GameModeManager.h"
#include "gameplay/run/IGameplayConfig.h"
#include "gameplay/waves/DefendAreaController.h"
#include "gameplay/waves/WaveManager.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace Autoplay {
namespace {
// Share of the remaining aim error corrected per frame: quick, without overshooting.
constexpr float AimGain = 0.35f;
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
  return _modes && _waves && _enemies && _zone && _camp && _camera && _config;
}

std::optional<glm::vec3> DefendPilot::Errand() const {
  if (!_waves || !_zone || !(_waves->IsWarning() || _waves->WaveInProgress())) return std::nullopt;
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

  // Where the target stands on screen against the crosshair, as angles.
  const glm::vec3 v = _camera->WorldToViewportPoint(_target->GetTransform().Position());
  glm::vec2 error = glm::vec2(v) - glm::vec2(0.5f);
  if (v.z < MinDepth) error = {error.x < 0.0f ? -0.5f : 0.5f, 0.0f};
  const float verticalFov = _camera->fieldOfView;
  const glm::vec2 fov{2.0f * glm::degrees(std::atan(std::tan(glm::radians(verticalFov) / 2.0f) * _camera->Aspect())),
                      verticalFov};
  const float sensitivity = _config->ActionCameraSensitivity();
  if (sensitivity <= 0.0f) return true;

  // A move that made the error grow on an axis turned the view the other way.
  for (int axis = 0; axis < 2; ++axis)
    if (std::abs(_lastMove[axis]) > 1e-4f && std::abs(error[axis]) > std::abs(_lastError[axis]) * 1.05f &&
        std::abs(error[axis]) > 0.02f)
      _sign[axis] = -_sign[axis];
  const glm::vec2 move = _sign * error * fov / sensitivity * AimGain;
  _lastError = error;
  _lastMove = move;

  glm::vec2 next = (_pointerDown ? _pointer : glm::vec2(0.5f)) + move;
  if (next.x < GripMargin || next.x > 1.0f - GripMargin || next.y < GripMargin || next.y > 1.0f - GripMargin) {
    Release();
    _lastMove = glm::vec2(0.0f);
    next = glm::vec2(0.5f);
  }
  Press(next);
  return true;
}

} // namespace Autoplay
