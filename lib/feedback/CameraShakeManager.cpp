/*
 * Shakes a camera by setting its noise amplitude and puts that back to zero when the time is up.
 * Shake records the target and an end time, Update compares that time with the real clock, and
 * both use ClearShake to end a running shake.
 */
#include "lib/feedback/CameraShakeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "lib/feedback/CameraShakeData.h"

namespace Kiv::VuvivOre {

CameraShakeManager& CameraShakeManager::Instance() {
  if (!_instance) _instance = Engine::GameObject::Create("CameraShakeManager")->AddComponent<CameraShakeManager>();
  return *_instance;
}

void CameraShakeManager::SetDefaultCamera(Engine::VirtualCamera* camera) {
  _defaultShaker = camera;
  if (camera) camera->Noise().AmplitudeGain = 0.0f;
}

void CameraShakeManager::Shake(const CameraShakeData& data, Engine::VirtualCamera* camera) {
  // The running shake may be on another camera, whose noise would stay on once _currentShaker is
  // overwritten.
  ClearShake();
  Engine::VirtualCamera* target = camera ? camera : _defaultShaker.Get();
  if (!target) {
    Engine::Log::Warning("CameraShakeManager: no camera to shake and no default camera set");
    return;
  }
  _currentShaker = target;
  target->Noise().AmplitudeGain = data.AmplitudeGain;
  // A shake started at 12.0 s with a Duration of 0.25 ends on the first Update at or after 12.25
  // s.
  _currentShakeEnd = Engine::Time::RealtimeSinceStartup() + data.Duration;
}

void CameraShakeManager::Update() {
  if (_currentShaker && Engine::Time::RealtimeSinceStartup() >= _currentShakeEnd) ClearShake();
}

void CameraShakeManager::ClearShake() {
  if (Engine::VirtualCamera* camera = _currentShaker.Get()) camera->Noise().AmplitudeGain = 0.0f;
  _currentShaker.Reset();
}

void CameraShakeManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

} // namespace Kiv::VuvivOre
