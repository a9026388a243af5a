#pragma once
#include <array>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

/// Small building blocks for synthesising sounds in code: oscillators, noise, filters,
/// envelopes and loop helpers. Phases are in cycles (0..1), times in seconds, frequencies in Hz,
/// rates in samples per second; samples are floats in [-1, 1].
namespace Engine::Synth {

/// Pi as a float.
inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Detail {
inline constexpr int SineTableSize = 4096;
const std::array<float, SineTableSize + 1>& SineTable();
// The fractional part; a cast instead of floor, which is a library call on plain x86-64.
inline double Wrap(double phase) {
  double f = phase - static_cast<double>(static_cast<int64_t>(phase));
  return f < 0.0 ? f + 1.0 : f;
}
inline float PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}
} // namespace Detail

// Oscillators are inline and the sine is a table: synthesis runs at start-up and must stay
// quick.
/// sin(2 pi phase), from a table.
inline float Sine(double phase) {
  static const auto& table = Detail::SineTable();
  double x = Detail::Wrap(phase) * Detail::SineTableSize;
  int i = static_cast<int>(x);
  float f = static_cast<float>(x - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

/// A triangle wave; starts at zero, like the sine, so notes begin without a step.
inline float Triangle(double phase) {
  float p = static_cast<float>(Detail::Wrap(phase + 0.25));
  return 4.0f * (p > 0.5f ? p - 0.5f : 0.5f - p) - 1.0f;
}

/// Band-limited sawtooth; dt is the phase step per sample (frequency / rate).
inline float Saw(double phase, double dt) {
  double p = Detail::Wrap(phase);
  return static_cast<float>(2.0 * p - 1.0) - Detail::PolyBlep(p, dt);
}
/// A MIDI note number (69 = A4) to Hz, equal temperament.
float MidiToHz(float note);
/// Smooth saturation that keeps |x| below 1.
float SoftClip(float x);

/// Deterministic white noise in [-1, 1]: the same sounds every run, and the game's global
/// random sequence is left alone.
class Noise {
public:
  /// A seed of 0 reads as 1.
  explicit Noise(uint32_t seed = 0x9E3779B9u) : _state(seed ? seed : 1u) {}
  /// The next sample in [-1, 1].
  float Next();
  /// The next value in [min, max].
  float Range(float min, float max);

private:
  uint32_t _state;
};

/// A one-pole filter (6 dB per octave); use Lowpass or Highpass on one instance, not both.
class OnePole {
public:
  /// Cutoff in Hz at rate samples per second.
  void SetCutoff(float hz, int rate);
  /// The next low-passed sample.
  float Lowpass(float x) { return _z += _a * (x - _z); }
  /// The next high-passed sample: x minus its low-passed part.
  float Highpass(float x) { return x - Lowpass(x); }

private:
  float _a = 1.0f;
  float _z = 0.0f;
};

/// State-variable filter (trapezoidal), stable under fast cutoff sweeps.
class Svf {
public:
  /// The three outputs of one sample.
  struct Out {
    float Low, Band, High; ///< low-pass, band-pass and high-pass
  };
  /// Cutoff in Hz (kept within 10 Hz..0.49 × rate) and resonance q (at least 0.05).
  void Set(float hz, float q, int rate);
  /// Filters one sample.
  Out Process(float x);

private:
  float _g = 0.0f, _k = 1.0f, _a1 = 1.0f, _a2 = 0.0f, _a3 = 0.0f;
  float _ic1 = 0.0f, _ic2 = 0.0f;
};

/// A linear attack of attack seconds then an exponential decay with time constant tau seconds.
float Pluck(float t, float attack, float tau);

/// Pluck, one sample at a time, without an exp per sample: hot loops use this. With no
/// attack it starts at full level.
class PluckEnvelope {
public:
  /// attack and tau in seconds, rate in samples per second.
  PluckEnvelope(float attack, float tau, int rate);
  /// The level for the next sample, 0..1.
  float Next() {
    float out = _value;
    if (_attackLeft > 0) {
      --_attackLeft;
      _value = _value + _attackStep < 1.0f ? _value + _attackStep : 1.0f;
    } else {
      _value *= _decay;
    }
    return out;
  }
  /// Down 60 dB: the note can stop there without an audible step.
  bool Done() const { return _value < 1e-3f && _attackLeft == 0; }

private:
  float _value;
  float _attackStep;
  float _decay;
  int _attackLeft;
};
/// A linear attack, full level until time hold, then a linear release (all in seconds).
float Gate(float t, float attack, float hold, float release);
/// Exponential glide from one value to another with time constant tau seconds.
float Glide(float t, float from, float to, float tau);

/// Scales the samples so the loudest reaches peak (0..1); silence stays silent.
void Normalise(std::span<float> samples, float peak);
/// Short fades (seconds long) at both ends so a one-shot never starts or stops with a step.
void FadeEdges(std::span<float> samples, int rate, float seconds = 0.002f);
/// samples holds loopLength + overlap samples; the overlap is blended into the start with an
/// equal-power crossfade (for noise-like material) and cut off.
void CrossfadeLoop(std::vector<float>& samples, size_t loopLength);
/// Everything past loopLength (note tails) wraps around onto the start and is cut off.
void WrapTail(std::vector<float>& samples, size_t loopLength);

} // namespace Engine::Synth
