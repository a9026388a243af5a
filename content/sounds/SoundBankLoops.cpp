/*
 * Renders two clips that must repeat without a seam, the calm music and the jetpack hum. The music
 * is written by small instrument functions that add notes to a shared Song buffer; Bar places them
 * on a grid of eighths, and MusicLoop folds the ringing tail back onto the start. The hum gets its
 * seam from whole-hertz tones and a crossfade. Neither uses edge fades, which would be heard as a
 * dip on each repeat.
 */
#include "content/sounds/SoundBank.h"
#include "engine/audio/Synth.h"

#include <array>
#include <cmath>

namespace Content::SoundBank {
namespace {
using namespace Engine::Synth;

// The music: four bars of A minor (Am F C G) at 100 beats per minute. Every note is rendered
// whole and whatever rings past the last bar wraps onto the first, so the loop is seamless.
constexpr float Bpm = 100.0f;
constexpr int Bars = 4;
constexpr int EighthsPerBar = 8;
// Room past the last bar for notes still ringing. The instruments stop at the buffer's end, so a
// longer release or echo needs a longer tail.
constexpr float TailSeconds = 2.5f;

// Pitches are MIDI note numbers, so adding 12 raises a note by an octave.
struct Chord {
  float Bass;
  std::array<float, 3> Pad;
  std::array<float, 4> Arp;
};
constexpr std::array<Chord, Bars> Progression{{
    {45, {57, 60, 64}, {69, 72, 76, 81}}, // Am
    {41, {53, 57, 60}, {65, 69, 72, 77}}, // F
    {48, {55, 60, 64}, {64, 67, 72, 76}}, // C
    {43, {55, 59, 62}, {67, 71, 74, 79}}, // G
}};
// Indices into a chord's Arp, one per eighth, so each must stay below 4.
constexpr std::array<int, EighthsPerBar> ArpPattern{0, 1, 2, 3, 2, 1, 2, 3};
constexpr std::array<int, 4> BassEighths{0, 3, 4, 6};

// An eighth is half a beat, 30 / Bpm seconds: 0.3 s at 100 beats per minute, or 14400 samples at
// 48000 Hz. Rounding here, once, keeps notes and loop length on the same grid of whole samples.
size_t EighthSamples(int rate) { return static_cast<size_t>(std::lround(rate * 30.0 / Bpm)); }

// Members are initialised in the order they are declared, and Out is sized from Length, so Length
// must stay ahead of it.
struct Song {
  int Rate;
  size_t Eighth; // samples per eighth note
  size_t Length; // samples in the loop
  std::vector<float> Out;

  explicit Song(int rate)
      : Rate(rate), Eighth(EighthSamples(rate)), Length(MusicLoopSamples(rate)),
        Out(Length + static_cast<size_t>(TailSeconds * static_cast<float>(rate)), 0.0f) {}

  size_t At(int eighth) const { return static_cast<size_t>(eighth) * Eighth; }
  size_t End(size_t start, float seconds) const {
    return std::min(Out.size(), start + static_cast<size_t>(seconds * static_cast<float>(Rate)));
  }
  float Time(size_t i, size_t start) const { return static_cast<float>(i - start) / static_cast<float>(Rate); }
};

// Two slightly detuned triangles with a slow swell: soft and wide.
void Pad(Song& s, size_t start, float note, float seconds) {
  double hz = MidiToHz(note), a = 0.0, b = 0.0;
  // Runs 0.9 s past the held time for the release, so each chord fades out under the next, and the
  // last bar's pad rings into the tail.
  for (size_t i = start; i < s.End(start, seconds + 0.9f); ++i) {
    float env = Gate(s.Time(i, start), 0.45f, seconds, 0.9f);
    s.Out[i] += 0.075f * env * (Triangle(a) + Triangle(b));
    // The voices sit 0.15 % below and above the note: for 440 Hz about 439.34 and 440.66, which
    // beat some 1.3 times a second.
    a += hz * 0.9985 / s.Rate;
    b += hz * 1.0015 / s.Rate;
  }
}

void Bass(Song& s, size_t start, float note) {
  double phase = 0.0, hz = MidiToHz(note);
  PluckEnvelope pluck(0.006f, 0.22f, s.Rate);
  for (size_t i = start; i < s.End(start, 0.45f); ++i) {
    // The gate closes at about 0.36 + 0.08 = 0.44 s, just inside the 0.45 s the loop runs, so the
    // note is not cut off audibly.
    float env = pluck.Next() * Gate(s.Time(i, start), 0.0f, 0.36f, 0.08f);
    s.Out[i] += 0.32f * env * (Sine(phase) + 0.35f * Sine(2.0 * phase) + 0.1f * Sine(3.0 * phase));
    phase += hz / s.Rate;
  }
}

// A soft pluck with a dotted-quarter echo.
void ArpNote(Song& s, size_t start, float note, float gain) {
  double phase = 0.0, hz = MidiToHz(note);
  OnePole tone;
  tone.SetCutoff(2800.0f, s.Rate);
  PluckEnvelope pluck(0.002f, 0.17f, s.Rate);
  const size_t echo = 3 * s.Eighth;
  // The bound covers the echo's write position, three eighths ahead, which is the furthest this
  // loop writes.
  for (size_t i = start; i + echo < s.Out.size() && !pluck.Done(); ++i) {
    float v = pluck.Next() * tone.Lowpass(0.7f * Triangle(phase) + 0.3f * Saw(phase, hz / s.Rate));
    s.Out[i] += gain * v;
    s.Out[i + echo] += gain * 0.33f * v;
    phase += hz / s.Rate;
  }
}

void Kick(Song& s, size_t start) {
  double phase = 0.0;
  PluckEnvelope pluck(0.001f, 0.11f, s.Rate);
  PluckEnvelope glide(0.0f, 0.035f, s.Rate);
  for (size_t i = start; i < s.Out.size() && !pluck.Done(); ++i) {
    s.Out[i] += 0.45f * pluck.Next() * Sine(phase);
    // The pitch drops from 45 + 90 = 135 Hz towards 45 Hz as the glide dies away, giving the knock
    // before the thud.
    phase += (45.0f + 90.0f * glide.Next()) / s.Rate;
  }
}

void Snare(Song& s, size_t start, Noise& noise) {
  Svf body;
  body.Set(1800.0f, 0.8f, s.Rate);
  PluckEnvelope hiss(0.001f, 0.07f, s.Rate);
  PluckEnvelope tone(0.001f, 0.05f, s.Rate);
  double phase = 0.0;
  // The hiss decides when the note ends; the tone under it decays faster and is gone by then.
  for (size_t i = start; i < s.Out.size() && !hiss.Done(); ++i) {
    s.Out[i] += 0.2f * hiss.Next() * body.Process(noise.Next()).Band + 0.08f * tone.Next() * Sine(phase);
    phase += 190.0 / s.Rate;
  }
}

void Hat(Song& s, size_t start, Noise& noise, float gain) {
  OnePole high;
  high.SetCutoff(7000.0f, s.Rate);
  PluckEnvelope env(0.0005f, 0.018f, s.Rate);
  for (size_t i = start; i < s.Out.size() && !env.Done(); ++i)
    s.Out[i] += gain * env.Next() * high.Highpass(noise.Next());
}

// Writes one bar of all instruments, with bar as index into Progression. The noise is shared with
// the other bars, so the drum hits differ slightly from one another.
void Bar(Song& s, int bar, Noise& noise) {
  const Chord& chord = Progression[bar];
  int first = bar * EighthsPerBar;
  float barSeconds = static_cast<float>(s.Eighth * EighthsPerBar) / static_cast<float>(s.Rate);
  for (float note : chord.Pad) Pad(s, s.At(first), note, barSeconds);
  // The bass note on eighth 6 jumps up an octave, for instance from 45 to 57 in the first bar, to
  // lead into the next.
  for (int e : BassEighths) Bass(s, s.At(first + e), chord.Bass + (e == 6 ? 12.0f : 0.0f));
  for (int e = 0; e < EighthsPerBar; ++e) {
    float note = chord.Arp[ArpPattern[e]];
    ArpNote(s, s.At(first + e), note, 0.15f);
    // Hats fall on the off-beats 1, 3, 5 and 7, the last one louder. Kicks and snares below take
    // the beats in turn: eighths 0 and 4, then 2 and 6.
    if (e % 2 == 1) Hat(s, s.At(first + e), noise, e == 7 ? 0.08f : 0.05f);
  }
  Kick(s, s.At(first));
  Kick(s, s.At(first + 4));
  Snare(s, s.At(first + 2), noise);
  Snare(s, s.At(first + 6), noise);
}
} // namespace

// Built from the rounded eighth, not from seconds, so it matches the note grid exactly: 14400 * 8
// * 4 = 460800 samples at 48000 Hz, or 9.6 s.
size_t MusicLoopSamples(int rate) { return EighthSamples(rate) * EighthsPerBar * Bars; }

std::vector<float> MusicLoop(int rate) {
  Song song(rate);
  Noise noise(97);
  for (int bar = 0; bar < Bars; ++bar) Bar(song, bar, noise);
  // The tail is folded in before clipping and normalising, so that the start of the loop is shaped
  // with everything that sounds there.
  WrapTail(song.Out, song.Length);
  for (float& s : song.Out) s = SoftClip(s);
  Normalise(song.Out, 0.8f);
  // The move is needed because a member of a local is not moved on return by itself; without it
  // the whole buffer would be copied.
  return std::move(song.Out);
}

// One second of engine: tones and flutter at whole-hertz rates repeat exactly every second;
// the jet's noise is crossfaded over the seam instead.
size_t JetpackHumSamples(int rate) { return static_cast<size_t>(rate); }

std::vector<float> JetpackHum(int rate) {
  size_t length = JetpackHumSamples(rate);
  // An extra eighth of a second of noise, 6000 samples at 48000 Hz, for the crossfade to blend
  // over the seam.
  size_t overlap = length / 8;
  std::vector<float> air(length + overlap);
  Noise noise(101);
  Svf rumble;
  rumble.Set(180.0f, 0.7f, rate);
  OnePole hissLow, hissHigh;
  hissLow.SetCutoff(6000.0f, rate);
  hissHigh.SetCutoff(2000.0f, rate);
  for (float& s : air) {
    float n = noise.Next();
    s = 0.9f * rumble.Process(n).Band + 0.12f * hissHigh.Highpass(hissLow.Lowpass(n));
  }
  // Done before the tones are added, since they already meet at the seam and need no blending.
  CrossfadeLoop(air, length);
  for (size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / rate;
    float flutter = 1.0f + 0.25f * Sine(6.0 * t);
    // Keep these frequencies whole: 82 Hz completes 82 cycles in the second, while 82.5 would end
    // half a cycle off and click on each repeat. The same holds for the 6 Hz flutter.
    float tone = 0.3f * Sine(82.0 * t) + 0.15f * Sine(164.0 * t) + 0.03f * Sine(411.0 * t);
    air[i] = SoftClip(1.4f * (air[i] * flutter + tone));
  }
  Normalise(air, 0.7f);
  return air;
}

} // namespace Content::SoundBank
