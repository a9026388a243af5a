/*
 * Emits particles and moves them on the CPU. Update feeds Simulate, which first ages and moves the
 * living particles and then lets AdvanceEmission add new ones from the rate and the bursts. Rate
 * and bursts both go through Emit, which fills free slots of _particles. The living ones are
 * packed into the first _count slots, and the slots after them are free. WriteInstances turns the
 * living range into floats for the renderer.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderList.h"
#include "engine/render/detail/VisualRandom.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {
using Detail::VisualRandom;

const glm::vec3 Gravity(0.0f, -9.81f, 0.0f);

// Enabled ones, for the renderer to walk; kept by the runtime.
Detail::RenderList<ParticleSystem>& List() { return Detail::EnabledList<ParticleSystem>(); }

float Pick(const ValueRange& r) { return VisualRandom::Range(r.Min, r.Max); }

// A direction within halfAngle of +z.
glm::vec3 InCone(float halfAngleDegrees) {
  // Drawing z evenly between cosMax and 1 spreads directions evenly over the spherical cap;
  // drawing the angle evenly would crowd them around the axis. A half angle of 60 gives z from 0.5
  // to 1.
  float cosMax = std::cos(glm::radians(std::clamp(halfAngleDegrees, 0.0f, 180.0f)));
  float z = VisualRandom::Range(cosMax, 1.0f);
  float a = VisualRandom::Range(0.0f, glm::two_pi<float>());
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}
} // namespace

ParticleSystem::~ParticleSystem() { List().Remove(_slot); }

const std::vector<ParticleSystem*>& ParticleSystem::All() { return List().Items(); }

const Material& ParticleSystem::DrawMaterial() const { return material ? *material : *Material::DefaultParticle(); }

void ParticleSystem::OnEnable() {
  List().Add(this, _slot);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  List().Remove(_slot);
  Stop(true);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

// Matches the buffer to maxParticles, which may change at run time. Shrinking it drops the
// particles in the last slots, and a negative maximum counts as 0.
void ParticleSystem::EnsureCapacity() {
  const size_t wanted = size_t(std::max(0, maxParticles));
  if (_particles.size() != wanted) _particles.resize(wanted);
  _count = std::min(_count, int(wanted));
}

void ParticleSystem::Play() {
  if (_playing) return;
  EnsureCapacity();
  _playing = true;
  _time = 0.0f;
  _emitDebt = 0.0f;
  // The window excludes its start and includes its end, so this emits bursts at time 0, and the
  // first step, which starts after 0, does not repeat them.
  FireBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  EnsureCapacity();
  // With 1000 slots and 990 alive, Emit(25) spawns 10. A negative count spawns none.
  const int room = int(_particles.size()) - _count;
  for (int i = 0; i < std::min(count, room); ++i) Spawn(_particles[size_t(_count++)]);
}

// Writes every field, because the slot may still hold the values of a dead particle.
void ParticleSystem::Spawn(Particle& p) const {
  glm::vec3 dir(0, 0, 1);
  glm::vec3 offset(0.0f);
  switch (shape) {
  case ParticleShape::Point:
    break;
  case ParticleShape::Sphere:
    dir = VisualRandom::OnUnitSphere();
    break;
  case ParticleShape::Hemisphere:
    dir = VisualRandom::OnUnitSphere();
    dir.z = std::abs(dir.z);
    break;
  case ParticleShape::Cone:
    dir = InCone(shapeAngle);
    break;
  }
  if (shapeRadius > 0.0f) {
    // The cone starts on a flat disc. The other shapes start along dir, where the cube root
    // offsets the crowding near the centre: a draw of 0.125 lands at half the radius.
    offset = shape == ParticleShape::Cone ? glm::vec3(VisualRandom::InsideUnitCircle(), 0.0f)
                                          : dir * std::cbrt(VisualRandom::Value());
    offset *= shapeRadius;
  }
  if (worldSpace) {
    const Transform& t = GetTransform();
    p.Position = t.TransformPoint(offset);
    dir = t.TransformDirection(dir);
  } else {
    p.Position = offset;
  }
  p.Velocity = dir * Pick(startSpeed);
  p.StartColor = randomBetweenColors ? glm::mix(startColor, startColorMax, VisualRandom::Value()) : startColor;
  p.StartSize = Pick(startSize);
  // The floor keeps the division by Lifetime in WriteInstances away from zero.
  p.Lifetime = std::max(1e-4f, Pick(startLifetime));
  p.Age = 0.0f;
  p.Spin = 0.0f;
  p.SpinSpeed = glm::radians(Pick(startSpin));
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  // Moving comes before emitting, so particles born in this step are not aged by it.
  AdvanceParticles(dt);
  if (_playing) AdvanceEmission(dt);
}

void ParticleSystem::AdvanceParticles(float dt) {
  const glm::vec3 pull = Gravity * gravityModifier * dt;
  // Stays above 0 and at most 1, so however large the step, drag slows a particle but cannot
  // reverse it. Drag 2 with dt 0.5 halves the velocity.
  const float damping = 1.0f / (1.0f + std::max(0.0f, drag) * dt);
  for (int i = 0; i < _count;) {
    Particle& p = _particles[size_t(i)];
    p.Age += dt;
    if (p.Age >= p.Lifetime) {
      // The last living particle fills the gap. i stays put because the particle moved here has
      // not been advanced yet.
      p = _particles[size_t(--_count)];
      continue;
    }
    p.Velocity = (p.Velocity + pull) * damping;
    p.Position += p.Velocity * dt;
    p.Spin += p.SpinSpeed * dt;
    ++i;
  }
}

void ParticleSystem::AdvanceEmission(float dt) {
  // Carries the fraction of a particle over to later steps. At 10 per second and dt 0.016 the debt
  // grows by 0.16 a step; the seventh reaches 1.12, emits one and keeps 0.12.
  _emitDebt += std::max(0.0f, rateOverTime) * dt;
  const int due = int(_emitDebt);
  _emitDebt -= float(due);
  Emit(due);
  float end = _time + dt;
  // A cycle without length must leave here, since the loop below would never end when looping. Its
  // bursts are not fired on this path.
  if (duration <= 0.0f) {
    _playing = looping;
    _time = 0.0f;
    return;
  }
  FireBursts(_time, std::min(end, duration));
  // Runs once for each cycle end the step passes. With duration 1, _time 0.9 and dt 0.3, the
  // bursts in (0.9, 1] fire above, then end wraps to 0.2 and those up to 0.2 fire.
  while (end >= duration) {
    if (!looping) {
      _playing = false;
      _time = duration;
      return;
    }
    end -= duration;
    FireBursts(-1.0f, std::min(end, duration));
  }
  _time = end;
}

void ParticleSystem::FireBursts(float after, float upTo) {
  for (const ParticleBurst& b : bursts)
    if (b.Time > after && b.Time <= upTo) Emit(b.Count);
}

void ParticleSystem::WriteInstances(std::vector<float>& out) const {
  const glm::mat4* local = worldSpace ? nullptr : &GetTransform().LocalToWorldMatrix();
  for (int i = 0; i < _count; ++i) {
    const Particle& p = _particles[size_t(i)];
    const float t = p.Age / p.Lifetime;
    glm::vec3 c = local ? glm::vec3(*local * glm::vec4(p.Position, 1.0f)) : p.Position;
    float size = p.StartSize * glm::mix(1.0f, endSizeMultiplier, t);
    Color color = p.StartColor;
    color.a *= glm::mix(1.0f, endAlpha, t);
    // The order and number of these values must stay in step with InstanceFloats and with whatever
    // reads the buffer.
    out.insert(out.end(), {c.x, c.y, c.z, size, color.r, color.g, color.b, color.a, p.Spin});
  }
}

} // namespace Engine
