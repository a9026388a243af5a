#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Material;

struct ValueRange {
  float Min = 0.0f;
  float Max = 0.0f;
};

struct ParticleBurst {
  float Time = 0.0f; // seconds into the cycle
  int Count = 10;
};

// Where particles start and which way they fly (the system's forward is +z).
enum class ParticleShape { Point, Sphere, Hemisphere, Cone };

struct Particle {
  glm::vec3 Position{0.0f};
  glm::vec3 Velocity{0.0f};
  Color StartColor{1.0f};
  float StartSize = 1.0f;
  float Age = 0.0f;
  float Lifetime = 1.0f;
  float Spin = 0.0f;      // radians
  float SpinSpeed = 0.0f; // radians per second
};

// CPU-simulated billboard particles, drawn instanced with every other system of the same
// material. Simulation runs in Update on scaled time (or unscaled), so pausing freezes it and
// headless runs behave the same. Enabling the object plays it when playOnAwake is set;
// disabling it stops and clears it.
class ParticleSystem : public Component {
public:
  // Editor-set.
  float duration = 1.0f;
  bool looping = false;
  bool playOnAwake = true;
  ValueRange startLifetime{1.0f, 1.0f};
  ValueRange startSpeed{2.0f, 2.0f};
  ValueRange startSize{0.2f, 0.2f};
  ValueRange startSpin{0.0f, 0.0f}; // degrees per second
  Color startColor = Colors::White;
  bool randomBetweenColors = false; // each particle picks between startColor and startColorMax
  Color startColorMax = Colors::White;
  float gravityModifier = 0.0f; // times (0, -9.81, 0)
  float drag = 0.0f;            // velocity x 1 / (1 + drag dt) per step
  int maxParticles = 1000;
  bool worldSpace = true; // particles stay where they were emitted
  bool useUnscaledTime = false;
  float rateOverTime = 10.0f; // particles per second while playing
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;           // cone half angle, degrees
  float shapeRadius = 0.0f;           // start positions spread within this radius
  float endSizeMultiplier = 1.0f;     // size at the end of life, relative to the start
  float endAlpha = 1.0f;              // alpha multiplier at the end of life
  std::shared_ptr<Material> material; // none: the default particle material

  ~ParticleSystem() override;

  // Starts emitting from the beginning of a cycle; does nothing while playing. Bursts at
  // time 0 are emitted at once.
  void Play();
  // Stops emitting; living particles finish unless clear is set.
  void Stop(bool clear = false);
  void Clear() { _count = 0; }
  void Emit(int count);
  // Advances by dt seconds (Update does this every frame).
  void Simulate(float dt);

  bool IsPlaying() const { return _playing; }
  // Playing, or particles still alive.
  bool IsAlive() const { return _playing || _count > 0; }
  int ParticleCount() const { return _count; }
  const Particle& GetParticle(int index) const { return _particles[size_t(index)]; }
  // Seconds into the current cycle.
  float PlaybackTime() const { return _time; }

  const Material& DrawMaterial() const;
  // Renderer use: per particle centre xyz, size, colour rgba, spin (9 floats).
  void WriteInstances(std::vector<float>& out) const;
  static constexpr size_t InstanceFloats = 9;
  static const std::vector<ParticleSystem*>& All();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void EnsureCapacity();
  void AdvanceParticles(float dt);
  void AdvanceEmission(float dt);
  void FireBursts(float after, float upTo);
  void Spawn(Particle& p) const;

  std::vector<Particle> _particles;
  int _count = 0;
  float _time = 0.0f;
  float _emitDebt = 0.0f;
  bool _playing = false;
  int _slot = -1;
};

} // namespace Engine
