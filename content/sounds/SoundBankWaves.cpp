/*
 * Synthesises two sounds, a looping music track and a one-off warning call. WaveMusic rounds a
 * sixteenth to whole samples, then Bar adds each bar's bass, stabs, drums and claps into one
 * shared Track buffer, where overlapping notes simply sum. After the last bar the tail is wrapped
 * and the mix clipped and levelled. WaveWarning instead computes its samples in a single pass.
 */
#include "content/sounds/SoundBank.h"
#include "engine/audio/Synth.h"

#include <array>
#include <cmath>

namespace Content::SoundBank {
namespace {
using namespace Engine::Synth;

// The wave music: four driving bars of D minor (Dm Bb C A) at 132 beats per minute, tenser
// than the digging music. Tails wrap onto the start, so the loop is seamless.
constexpr float Bpm = 132.0f;
constexpr int Bars = 4;
constexpr int SixteenthsPerBar = 16;
// Room past the loop's end for notes struck in the last sixteenths to ring out; without it they
// would stop dead at the buffer's end.
constexpr float TailSeconds = 1.5f;
// MIDI notes indexed by bar, as Stabs is, so the two must change together. Each root lies two
// octaves under its chord's first note, as 38 does under 62.
constexpr std::array<float, Bars> Roots{38, 34, 36, 33};                // D, Bb, C, A
constexpr std::array<std::array<float, 3>, Bars> Stabs{{{62, 65, 69},   // Dm
                                                        {58, 62, 65},   // Bb
                                                        {60, 64, 67},   // C
                                                        {57, 61, 64}}}; // A
constexpr std::array<int, 4> StabSixteenths{0, 3, 6, 10};

// A sixteenth lasts 15 / Bpm seconds. Rounding once and then multiplying keeps the steps equal and
// the loop a whole number of them: at 48000 Hz, 5454.5 becomes 5455, and 64 steps make 349120
// samples.
size_t SixteenthSamples(int rate) { return static_cast<size_t>(std::lround(rate * 15.0 / Bpm)); }

struct Track {
  int Rate;
  size_t Step;
  std::vector<float> Out;

  Track(int rate, size_t length)
      : Rate(rate), Step(SixteenthSamples(rate)),
        Out(length + static_cast<size_t>(TailSeconds * static_cast<float>(rate)), 0.0f) {}
  size_t At(int sixteenth) const { return static_cast<size_t>(sixteenth) * Step; }
};

// A growling saw bass, low-passed, one note per eighth.
void Bass(Track& s, size_t start, float note) {
  double phase = 0.0, hz = MidiToHz(note);
  OnePole tone;
  tone.SetCutoff(420.0f, s.Rate);
  PluckEnvelope env(0.003f, 0.12f, s.Rate);
  for (size_t i = start; i < s.Out.size() && !env.Done(); ++i) {
    // phase is left unwrapped, because the sine an octave below reads half of it and would lose
    // half its cycle at a wrap to zero.
    s.Out[i] += 0.42f * env.Next() * tone.Lowpass(Saw(phase, hz / s.Rate) + 0.5f * Sine(phase * 0.5));
    phase += hz / s.Rate;
  }
}

// A short brass-like stab: detuned saws through a closing filter.
void Stab(Track& s, size_t start, float note) {
  double a = 0.0, b = 0.0, hz = MidiToHz(note);
  Svf filter;
  PluckEnvelope env(0.004f, 0.09f, s.Rate);
  for (size_t i = start, n = 0; i < s.Out.size() && !env.Done(); ++i, ++n) {
    if (n % 32 == 0) filter.Set(Glide(static_cast<float>(n) / s.Rate, 3200.0f, 700.0f, 0.05f), 0.9f, s.Rate);
    s.Out[i] += 0.07f * env.Next() * filter.Process(Saw(a, hz / s.Rate) + Saw(b, hz * 1.006 / s.Rate)).Low;
    a += hz / s.Rate;
    b += hz * 1.006 / s.Rate;
  }
}

void Drum(Track& s, size_t start, float from, float to, float tau, float gain) {
  double phase = 0.0;
  PluckEnvelope amp(0.001f, tau, s.Rate);
  PluckEnvelope glide(0.0f, 0.03f, s.Rate);
  for (size_t i = start; i < s.Out.size() && !amp.Done(); ++i) {
    s.Out[i] += gain * amp.Next() * Sine(phase);
    // The pitch moves, so phase is summed step by step rather than worked out from the time. For
    // the kick, a glide of 0.5 gives 48 + 102 * 0.5 = 99 Hz.
    phase += (to + (from - to) * glide.Next()) / s.Rate;
  }
}

void Clap(Track& s, size_t start, Noise& noise) {
  Svf body;
  body.Set(1500.0f, 0.9f, s.Rate);
  PluckEnvelope env(0.001f, 0.06f, s.Rate);
  for (size_t i = start; i < s.Out.size() && !env.Done(); ++i)
    s.Out[i] += 0.3f * env.Next() * body.Process(noise.Next()).Band;
}

void Bar(Track& s, int bar, Noise& noise) {
  const int first = bar * SixteenthsPerBar;
  for (int e = 0; e < SixteenthsPerBar; e += 2) Bass(s, s.At(first + e), Roots[bar] + (e % 8 == 6 ? 12.0f : 0.0f));
  for (int e : StabSixteenths)
    for (float note : Stabs[bar]) Stab(s, s.At(first + e), note);
  for (int e = 0; e < SixteenthsPerBar; e += 4) Drum(s, s.At(first + e), 150.0f, 48.0f, 0.12f, 0.5f);
  Clap(s, s.At(first + 4), noise);
  Clap(s, s.At(first + 12), noise);
  // A tom fill closes the last bar.
  if (bar == Bars - 1)
    for (int e = 12; e < SixteenthsPerBar; ++e)
      Drum(s, s.At(first + e), 260.0f - 20.0f * (e - 12), 110.0f, 0.08f, 0.25f);
}
} // namespace

size_t WaveMusicSamples(int rate) { return SixteenthSamples(rate) * SixteenthsPerBar * Bars; }

std::vector<float> WaveMusic(int rate) {
  const size_t length = WaveMusicSamples(rate);
  Track track(rate, length);
  Noise noise(131);
  for (int bar = 0; bar < Bars; ++bar) Bar(track, bar, noise);
  // Wrapping comes before the clip and the levelling, so both act on the start with the tail
  // already added.
  WrapTail(track.Out, length);
  for (float& s : track.Out) s = SoftClip(1.2f * s);
  Normalise(track.Out, 0.8f);
  return std::move(track.Out);
}

// Two rising horn calls: loud enough to hear over the drill, and unlike any other sound.
size_t WaveWarningSamples(int rate) { return static_cast<size_t>(1.6f * static_cast<float>(rate)); }

std::vector<float> WaveWarning(int rate) {
  std::vector<float> out(WaveWarningSamples(rate), 0.0f);
  double phase = 0.0;
  OnePole tone;
  tone.SetCutoff(2500.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // Pitch and envelope restart at 0.8 s, but phase runs on, so the wave does not jump where the
    // pitch drops back.
    const float call = std::fmod(t, 0.8f);
    const float hz = Glide(call, 330.0f, 520.0f, 0.18f);
    const float env = Gate(call, 0.03f, 0.55f, 0.2f);
    out[i] = env * tone.Lowpass(0.6f * Saw(phase, hz / rate) + 0.4f * Triangle(phase * 2.0));
    phase += hz / rate;
  }
  for (float& s : out) s = SoftClip(1.5f * s);
  Normalise(out, 0.85f);
  FadeEdges(out, rate);
  return out;
}

} // namespace Content::SoundBank
