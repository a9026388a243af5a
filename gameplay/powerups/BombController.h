#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/render/PropertyId.h"
#include "lib/feedback/CameraShakeData.h"

namespace Engine {
class MeshRenderer;
class Template;
} // namespace Engine
namespace Kiv::Audio {
class AudioData;
}

namespace Gameplay::PowerUps {

// A dropped bomb: its body flashes ever faster over the fuse, with a tick on every flash, then
// it goes off with a burst and a camera shake. Pooled: each placement starts a fresh fuse.
class BombController final : public Engine::Component {
public:
  // Editor-set.
  float delayBeforeExplode = 2.0f; // seconds of game time
  Engine::Color anticipationColor{1.0f, 0.3f, 0.1f, 1.0f};
  float startFlashInterval = 0.4f; // seconds, at the start of the fuse
  float endFlashInterval = 0.05f;  // seconds, at its end
  // Blend from the start to the end interval over the fuse (0..1); no keys: linear.
  Engine::AnimationCurve flashIntervalCurve;
  Engine::MeshRenderer* mainRenderer = nullptr;
  Kiv::VuvivOre::CameraShakeData cameraShakeData;
  const Engine::Template* blastVfx = nullptr;  // optional
  Kiv::Audio::AudioData* flashSfx = nullptr;   // optional, on each lit flash
  Kiv::Audio::AudioData* explodeSfx = nullptr; // optional

  static const Engine::PropertyId EmissionColor;

  Engine::Event<> OnExplode;

  float CurrentFlashInterval() const { return _currentFlashInterval; }
  bool IsLit() const { return _lit; }

  void OnEnable() override;
  void Update() override;

private:
  void SetEmission(const Engine::Color& color);
  void Explode();

  double _fuseStart = 0.0;
  double _nextFlash = 0.0;
  float _currentFlashInterval = 0.0f;
  bool _lit = false;
  bool _exploded = false;
};

} // namespace Gameplay::PowerUps
