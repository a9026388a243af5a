#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Material;

/// A range a value is drawn from, uniformly, per particle.
struct ValueRange {
  float Min = 0.0f; ///< lowest value
  float Max = 0.0f; ///< highest value; equal to Min for a constant
};

/// A number of particles emitted at once at a time in each cycle.
struct ParticleBurst {
  float Time = 0.0f; ///< seconds into the cycle
  int Count = 10;    ///< particles emitted
};

/// Where particles start and which way they fly (the system's forward is +z).
enum class ParticleShape {
  Point,      ///< from the centre along +z
  Sphere,     ///< every direction
  Hemisphere, ///< every direction with z >= 0
  Cone        ///< within shapeAngle of +z; shapeRadius spreads starts over a disc
};

/// One live particle, in world space (or the system's local space when not worldSpace).
struct Particle {
  glm::vec3 Position{0.0f}; ///< metres
  glm::vec3 Velocity{0.0f}; ///< metres per second
  Color StartColor{1.0f};   ///< colour at birth; alpha fades towards endAlpha
  float StartSize = 1.0f;   ///< metres across at birth
  float Age = 0.0f;         ///< seconds since birth
  float Lifetime = 1.0f;    ///< seconds it lives
  float Spin = 0.0f;        ///< radians
  float SpinSpeed = 0.0f;   ///< radians per second
};

/// CPU-simulated billboard particles, drawn instanced with every other system of the same
/// material. Simulation runs in Update on scaled time (or unscaled), so pausing freezes it and
/// headless runs behave the same. Enabling the object plays it when playOnAwake is set;
/// disabling it stops and clears it.
class ParticleSystem : public Component {
public:
  // Editor-set.
  float duration = 1.0f;                     ///< seconds per emission cycle
  bool looping = false;                      ///< start a new cycle at the end of each
  bool playOnAwake = true;                   ///< play when enabled
  ValueRange startLifetime{1.0f, 1.0f};      ///< seconds
  ValueRange startSpeed{2.0f, 2.0f};         ///< metres per second
  ValueRange startSize{0.2f, 0.2f};          ///< metres across
  ValueRange startSpin{0.0f, 0.0f};          ///< degrees per second
  Color startColor = Colors::White;          ///< colour at birth
  bool randomBetweenColors = false;          ///< each particle picks between startColor and startColorMax
  Color startColorMax = Colors::White;       ///< the other end of the colour pick
  float gravityModifier = 0.0f;              ///< times (0, -9.81, 0) metres per second squared
  float drag = 0.0f;                         ///< velocity x 1 / (1 + drag dt) per step
  int maxParticles = 1000;                   ///< alive at once; emission beyond it is dropped
  bool worldSpace = true;                    ///< particles stay where they were emitted
  bool useUnscaledTime = false;              ///< keep simulating while the game is paused
  float rateOverTime = 10.0f;                ///< particles per second while playing
  std::vector<ParticleBurst> bursts;         ///< emitted at their times in each cycle
  ParticleShape shape = ParticleShape::Cone; ///< start positions and directions
  float shapeAngle = 25.0f;                  ///< cone half angle, degrees
  float shapeRadius = 0.0f;                  ///< metres: start positions spread within this radius
  float endSizeMultiplier = 1.0f;            ///< size at the end of life, relative to the start
  float endAlpha = 1.0f;                     ///< alpha multiplier at the end of life
  std::shared_ptr<Material> material;        ///< none: the default particle material

  /// Leaves the particle system list.
  ~ParticleSystem() override;

  /// Starts emitting from the beginning of a cycle; does nothing while playing. Bursts at
  /// time 0 are emitted at once.
  void Play();
  /// Stops emitting; living particles finish unless clear is set.
  void Stop(bool clear = false);
  /// Removes every living particle.
  void Clear() { _count = 0; }
  /// Emits count particles now, as many as there is room for under maxParticles.
  void Emit(int count);
  /// Advances by dt seconds (Update does this every frame).
  void Simulate(float dt);

  /// True while emitting.
  bool IsPlaying() const { return _playing; }
  /// Playing, or particles still alive.
  bool IsAlive() const { return _playing || _count > 0; }
  /// Particles alive now.
  int ParticleCount() const { return _count; }
  /// A living particle, 0 to ParticleCount() - 1; the order changes as particles die.
  const Particle& GetParticle(int index) const { return _particles[size_t(index)]; }
  /// Seconds into the current cycle.
  float PlaybackTime() const { return _time; }

  /// material, or the default particle material.
  const Material& DrawMaterial() const;
  /// Renderer use: per particle centre xyz (world, metres), size (metres), colour rgba, spin
  /// (radians): 9 floats.
  void WriteInstances(std::vector<float>& out) const;
  /// Floats WriteInstances writes per particle.
  static constexpr size_t InstanceFloats = 9;
  /// Enabled particle systems, in no particular order.
  static const std::vector<ParticleSystem*>& All();

  /// Joins the particle system list and plays when playOnAwake.
  void OnEnable() override;
  /// Leaves the list, stops and clears.
  void OnDisable() override;
  /// Simulates by the frame's scaled (or unscaled) time.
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
