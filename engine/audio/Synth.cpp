/*
 * Does the sample-level maths for sounds built in code. Noise, the filters and PluckEnvelope carry
 * state from one sample to the next, so their calls must follow sample order, while Pluck, Gate
 * and Glide depend on the given time alone. The helpers at the end change a rendered buffer in
 * place, and the two loop helpers also set its length.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Synth {
const std::array<float, Detail::SineTableSize + 1>& Detail::SineTable() {
  static const auto table = [] {
    // The extra entry closes the cycle, so Sine can read table[i + 1] even at i = 4095.
    std::array<float, SineTableSize + 1> t{};
    for (int i = 0; i <= SineTableSize; ++i)
      t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / SineTableSize));
    return t;
  }();
  return table;
}

float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

float SoftClip(float x) {
  // At x = 3 the curve gives 3 * 36 / 108 = 1, so clamping there meets full scale without a jump.
  x = std::clamp(x, -3.0f, 3.0f);
  return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

float Noise::Next() {
  // These xorshift steps never turn a nonzero state into zero, which is why the constructor
  // replaces a seed of 0.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(_state) * (2.0f / 4294967296.0f) - 1.0f;
}

float Noise::Range(float min, float max) { return min + (Next() * 0.5f + 0.5f) * (max - min); }

void OnePole::SetCutoff(float hz, int rate) { _a = 1.0f - std::exp(-2.0f * Pi * hz / static_cast<float>(rate)); }

void Svf::Set(float hz, float q, int rate) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops just
  // short of it.
  hz = std::clamp(hz, 10.0f, 0.49f * static_cast<float>(rate));
  _g = std::tan(Pi * hz / static_cast<float>(rate));
  _k = 1.0f / std::max(q, 0.05f);
  _a1 = 1.0f / (1.0f + _g * (_g + _k));
  _a2 = _g * _a1;
  _a3 = _g * _a2;
}

Svf::Out Svf::Process(float x) {
  float v3 = x - _ic2;
  float v1 = _a1 * _ic1 + _a2 * v3;
  float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
  _ic1 = 2.0f * v1 - _ic1;
  _ic2 = 2.0f * v2 - _ic2;
  return {v2, v1, x - _k * v1 - v2};
}

float Pluck(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  // With an attack of 0 this test fails for every t that gets here, so nothing is divided by zero.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

PluckEnvelope::PluckEnvelope(float attack, float tau, int rate)
    : _decay(std::exp(-1.0f / (tau * static_cast<float>(rate)))),
      _attackLeft(attack > 0.0f ? std::max(1, static_cast<int>(attack * static_cast<float>(rate))) : 0) {
  // Without an attack the envelope starts at full level (glides, instant hits).
  _value = _attackLeft > 0 ? 0.0f : 1.0f;
  _attackStep = _attackLeft > 0 ? 1.0f / static_cast<float>(_attackLeft) : 0.0f;
}

float Gate(float t, float attack, float hold, float release) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  if (t < hold) return 1.0f;
  // With hold 0.5 and release 0.2, t = 0.6 gives 0.5.
  return std::max(0.0f, 1.0f - (t - hold) / release);
}

float Glide(float t, float from, float to, float tau) { return to + (from - to) * std::exp(-t / tau); }

void Normalise(std::span<float> samples, float peak) {
  float max = 0.0f;
  for (float s : samples) max = std::max(max, std::abs(s));
  if (max <= 0.0f) return;
  float gain = peak / max;
  for (float& s : samples) s *= gain;
}

void FadeEdges(std::span<float> samples, int rate, float seconds) {
  // Capped at half the length so the two fades never overlap in a short clip.
  size_t n = std::min(samples.size() / 2, static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}

void CrossfadeLoop(std::vector<float>& samples, size_t loopLength) {
  size_t overlap = samples.size() > loopLength ? std::min(samples.size() - loopLength, loopLength) : 0;
  for (size_t i = 0; i < overlap; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(overlap);
    // At i = 0 this yields samples[loopLength], the sample that followed the loop's last one, so
    // the seam continues the sound.
    samples[i] = samples[i] * std::sqrt(a) + samples[loopLength + i] * std::sqrt(1.0f - a);
  }
  samples.resize(loopLength);
}

void WrapTail(std::vector<float>& samples, size_t loopLength) {
  // With loopLength 10, sample 23 lands on 3, so a tail longer than the loop wraps more than once.
  for (size_t i = loopLength; i < samples.size(); ++i) samples[i % loopLength] += samples[i];
  samples.resize(loopLength);
}

} // namespace Engine::Synth
