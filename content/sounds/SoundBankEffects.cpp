/*
 * Renders the one-shot effects by mixing layers into a buffer of floats. Each render function
 * sizes a zeroed buffer with its own sample-count function, adds sweeps, noise bursts, bells or
 * loops of its own, and ends in Finish. The helpers add to what the buffer holds, so layers may
 * overlap and their gains set the balance. A layer that would run past the end is cut there, which
 * keeps the clip at the length its count function reports.
 */
#include "content/sounds/SoundBank.h"
#include "engine/audio/Synth.h"

#include <cmath>

namespace Content::SoundBank {
namespace {
using namespace Engine::Synth;

// Truncates to whole samples: 0.25 s at 44100 Hz gives 11025. Clip lengths all come from here, so
// a silent clip and a rendered one agree.
size_t Samples(float seconds, int rate) { return static_cast<size_t>(seconds * static_cast<float>(rate)); }

float Seconds(size_t i, int rate) { return static_cast<float>(i) / static_cast<float>(rate); }

// A sine whose pitch glides from one frequency to another: kicks, thumps, zaps.
void AddSweep(std::vector<float>& out, int rate, float start, float from, float to, float glideTau, float ampTau,
              float gain) {
  // Phase is counted in cycles, so each sample adds frequency / rate. It is a double because it
  // keeps summing small steps.
  double phase = 0.0;
  PluckEnvelope amp(0.001f, ampTau, rate);
  PluckEnvelope glide(0.0f, glideTau, rate);
  for (size_t i = static_cast<size_t>(start * static_cast<float>(rate)); i < out.size() && !amp.Done(); ++i) {
    out[i] += gain * Sine(phase) * amp.Next();
    // The glide envelope blends the two pitches: at 1 the sweep is at from, at 0 it is at to.
    // Going from 160 to 90 Hz, a glide of 0.5 gives 90 + 70 * 0.5 = 125 Hz. Accumulating the phase
    // keeps the wave continuous while the pitch moves.
    phase += (to + (from - to) * glide.Next()) / rate;
  }
}

// Band-passed noise with a fast decay: grit, clicks and debris.
void AddNoiseBurst(std::vector<float>& out, int rate, Noise& noise, float start, float hz, float q, float tau,
                   float gain) {
  // The filter starts fresh for each burst, while the noise belongs to the caller and runs on, so
  // two bursts of one effect do not repeat the same grit.
  Svf filter;
  filter.Set(hz, q, rate);
  PluckEnvelope env(0.0005f, tau, rate);
  for (size_t i = static_cast<size_t>(start * static_cast<float>(rate)); i < out.size() && !env.Done(); ++i)
    out[i] += gain * filter.Process(noise.Next()).Band * env.Next();
}

// A struck bell: a few inharmonic partials that fade faster the higher they are.
void AddBell(std::vector<float>& out, int rate, float start, float hz, float gain) {
  // The three arrays are read by the same index, one entry per partial. A bell at 1000 Hz gets
  // partials at 1000, 2760 and 5400 Hz.
  static constexpr float ratios[] = {1.0f, 2.76f, 5.40f};
  static constexpr float levels[] = {1.0f, 0.45f, 0.2f};
  static constexpr float taus[] = {0.35f, 0.15f, 0.07f};
  for (int p = 0; p < 3; ++p) {
    double phase = 0.0;
    PluckEnvelope env(0.002f, taus[p], rate);
    for (size_t i = static_cast<size_t>(start * static_cast<float>(rate)); i < out.size() && !env.Done(); ++i) {
      out[i] += gain * levels[p] * Sine(phase) * env.Next();
      phase += hz * ratios[p] / rate;
    }
  }
}

// The order matters: the soft clip first rounds off the peaks of the summed layers, normalising
// then brings the result to the wanted peak, and the edge fades come last so that the clip starts
// and ends without a click.
std::vector<float> Finish(std::vector<float> out, int rate, float peak) {
  for (float& s : out) s = SoftClip(s);
  Normalise(out, peak);
  FadeEdges(out, rate);
  return out;
}
} // namespace

size_t DrillHitSamples(int rate) { return Samples(0.14f, rate); }

std::vector<float> DrillHit(int rate) {
  std::vector<float> out(DrillHitSamples(rate));
  Noise noise(11);
  // Two noise bands make the bite, a very short one at 5000 Hz and a longer one at 900 Hz; the
  // sweeps below add a metallic ring and a low thump.
  AddNoiseBurst(out, rate, noise, 0.0f, 5000.0f, 0.7f, 0.008f, 0.9f);
  AddNoiseBurst(out, rate, noise, 0.0f, 900.0f, 2.0f, 0.04f, 0.8f);
  AddSweep(out, rate, 0.0f, 2400.0f, 1500.0f, 0.05f, 0.025f, 0.35f);
  AddSweep(out, rate, 0.0f, 160.0f, 90.0f, 0.03f, 0.03f, 0.6f);
  return Finish(std::move(out), rate, 0.85f);
}

size_t TileBreakSamples(int rate) { return Samples(0.55f, rate); }

std::vector<float> TileBreak(int rate) {
  std::vector<float> out(TileBreakSamples(rate));
  Noise noise(23);
  AddSweep(out, rate, 0.0f, 110.0f, 45.0f, 0.06f, 0.08f, 0.8f);
  Svf crunch;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = Seconds(i, rate);
    // The cutoff is refreshed every 32 samples rather than on each one, which saves work and is
    // fine enough for a slow glide. Sample 0 is included, so the filter is set before its first
    // use.
    if (i % 32 == 0) crunch.Set(Glide(t, 3000.0f, 350.0f, 0.1f), 0.9f, rate);
    out[i] += 0.9f * crunch.Process(noise.Next()).Low * Pluck(t, 0.002f, 0.12f);
  }
  // Falling debris: grains that thin out and quieten.
  for (int g = 0; g < 14; ++g) {
    // Grains start about 0.024 s apart with up to 0.02 s of jitter: the first at 0.02 to 0.04 s,
    // the last at about 0.33 to 0.35 s. The gain below falls with the start, from about 0.58 to
    // 0.23; it would turn negative past 0.55 s, so keep the two formulas in step.
    float start = 0.02f + 0.33f * static_cast<float>(g) / 14.0f + noise.Range(0.0f, 0.02f);
    AddNoiseBurst(out, rate, noise, start, noise.Range(800.0f, 3200.0f), 1.5f, noise.Range(0.006f, 0.015f),
                  0.6f * (1.0f - start * 1.8f));
  }
  return Finish(std::move(out), rate, 0.9f);
}

size_t PickupSamples(int rate) { return Samples(0.24f, rate); }

std::vector<float> Pickup(int rate) {
  std::vector<float> out(PickupSamples(rate));
  static constexpr float notes[] = {88.0f, 95.0f}; // E6 then B6: a bright upward fifth
  for (int n = 0; n < 2; ++n) {
    // The second note enters at 0.07 s, while the first still rings, and is added on top of it.
    float start = 0.07f * static_cast<float>(n);
    float hz = MidiToHz(notes[n]);
    double phase = 0.0;
    for (size_t i = static_cast<size_t>(start * static_cast<float>(rate)); i < out.size(); ++i) {
      float t = Seconds(i, rate) - start;
      float env = Pluck(t, 0.003f, 0.05f);
      out[i] += 0.5f * env * (0.7f * Triangle(phase) + 0.3f * Sine(phase * 2.0));
      // The pitch bends up by 3 % over the first 0.05 s and then holds: at 0.025 s the factor is
      // 1.015. The sine above runs at twice the phase and so stays an octave higher throughout.
      phase += hz * (1.0f + 0.03f * std::min(t / 0.05f, 1.0f)) / rate;
    }
  }
  return Finish(std::move(out), rate, 0.7f);
}

size_t DropSamples(int rate) { return Samples(0.32f, rate); }

std::vector<float> Drop(int rate) {
  std::vector<float> out(DropSamples(rate));
  Noise noise(37);
  // A falling tone over a low thump, with a short dull noise for the contact.
  AddSweep(out, rate, 0.0f, 520.0f, 240.0f, 0.08f, 0.07f, 0.45f);
  AddSweep(out, rate, 0.0f, 90.0f, 50.0f, 0.05f, 0.05f, 0.7f);
  AddNoiseBurst(out, rate, noise, 0.0f, 600.0f, 0.8f, 0.03f, 0.5f);
  return Finish(std::move(out), rate, 0.8f);
}

size_t DeliverSamples(int rate) { return Samples(0.85f, rate); }

std::vector<float> Deliver(int rate) {
  std::vector<float> out(DeliverSamples(rate));
  Noise noise(41);
  static constexpr float notes[] = {84.0f, 88.0f, 91.0f, 96.0f}; // C6 E6 G6 C7
  for (int n = 0; n < 4; ++n) AddBell(out, rate, 0.06f * static_cast<float>(n), MidiToHz(notes[n]), 0.35f);
  // Starts at 0.18 s, together with the fourth bell (3 * 0.06), to give the top note some sparkle.
  AddNoiseBurst(out, rate, noise, 0.18f, 9000.0f, 0.7f, 0.05f, 0.25f);
  return Finish(std::move(out), rate, 0.8f);
}

size_t ShotSamples(int rate) { return Samples(0.26f, rate); }

std::vector<float> Shot(int rate) {
  std::vector<float> out(ShotSamples(rate));
  Noise noise(53);
  Svf tone;
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = Seconds(i, rate);
    float hz = Glide(t, 1400.0f, 180.0f, 0.05f);
    if (i % 32 == 0) tone.Set(Glide(t, 5000.0f, 700.0f, 0.06f), 1.2f, rate);
    // Saw is given the step per sample as well as the phase, so this step has to match the one
    // added to phase below. Pitch and cutoff fall together, which makes the zap darken as it
    // drops.
    out[i] += 0.5f * tone.Process(Saw(phase, hz / rate)).Low * Pluck(t, 0.001f, 0.05f);
    phase += hz / rate;
  }
  AddNoiseBurst(out, rate, noise, 0.0f, 2500.0f, 0.6f, 0.015f, 0.8f);
  AddSweep(out, rate, 0.0f, 150.0f, 60.0f, 0.04f, 0.035f, 0.6f);
  return Finish(std::move(out), rate, 0.85f);
}

size_t HitSamples(int rate) { return Samples(0.18f, rate); }

std::vector<float> Hit(int rate) {
  std::vector<float> out(HitSamples(rate));
  Noise noise(67);
  AddSweep(out, rate, 0.0f, 220.0f, 70.0f, 0.03f, 0.04f, 0.8f);
  AddNoiseBurst(out, rate, noise, 0.0f, 1500.0f, 1.0f, 0.02f, 0.9f);
  // A second, brighter click 12 ms after the first gives the hit a slight double edge.
  AddNoiseBurst(out, rate, noise, 0.012f, 3500.0f, 2.0f, 0.008f, 0.4f);
  return Finish(std::move(out), rate, 0.85f);
}

size_t ExplosionSamples(int rate) { return Samples(1.6f, rate); }

std::vector<float> Explosion(int rate) {
  std::vector<float> out(ExplosionSamples(rate));
  Noise noise(79);
  AddSweep(out, rate, 0.0f, 70.0f, 28.0f, 0.3f, 0.35f, 0.9f);
  Svf blast;
  OnePole rumble;
  rumble.SetCutoff(120.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = Seconds(i, rate);
    if (i % 32 == 0) blast.Set(Glide(t, 5000.0f, 150.0f, 0.25f), 0.8f, rate);
    // Drawn once and used by both filters, so blast and rumble are shaped from the same noise.
    float n = noise.Next();
    out[i] += 1.1f * blast.Process(n).Low * Pluck(t, 0.005f, 0.4f);
    out[i] += 2.5f * rumble.Lowpass(n) * Pluck(t, 0.02f, 0.7f);
  }
  for (int g = 0; g < 25; ++g) {
    // Late crackles are quieter: the gain runs from 0.485 at 0.03 s to 0.1 at 0.8 s.
    float start = noise.Range(0.03f, 0.8f);
    AddNoiseBurst(out, rate, noise, start, noise.Range(1500.0f, 5000.0f), 2.0f, 0.006f, 0.5f * (1.0f - start));
  }
  for (float& s : out) s *= 1.5f; // driven into the soft clip for weight
  return Finish(std::move(out), rate, 0.95f);
}

size_t UiClickSamples(int rate) { return Samples(0.05f, rate); }

std::vector<float> UiClick(int rate) {
  std::vector<float> out(UiClickSamples(rate));
  Noise noise(83);
  // Start and end pitch are equal, so the glide time has no effect and the tone stays at 1800 Hz;
  // the next layer adds its octave.
  AddSweep(out, rate, 0.0f, 1800.0f, 1800.0f, 1.0f, 0.006f, 0.8f);
  AddSweep(out, rate, 0.0f, 3600.0f, 3600.0f, 1.0f, 0.003f, 0.3f);
  AddNoiseBurst(out, rate, noise, 0.0f, 6000.0f, 0.7f, 0.002f, 0.3f);
  return Finish(std::move(out), rate, 0.6f);
}

size_t PanelOpenSamples(int rate) { return Samples(0.3f, rate); }

// A soft whoosh up into two bells: a panel slides in.
std::vector<float> PanelOpen(int rate) {
  std::vector<float> out(PanelOpenSamples(rate));
  Noise noise(89);
  AddNoiseBurst(out, rate, noise, 0.0f, 2500.0f, 1.2f, 0.05f, 0.3f);
  AddBell(out, rate, 0.02f, MidiToHz(79.0f), 0.35f); // G5
  AddBell(out, rate, 0.09f, MidiToHz(84.0f), 0.35f); // C6
  return Finish(std::move(out), rate, 0.55f);
}

size_t PanelCloseSamples(int rate) { return Samples(0.25f, rate); }

// The same two bells falling: the panel goes away.
std::vector<float> PanelClose(int rate) {
  std::vector<float> out(PanelCloseSamples(rate));
  Noise noise(97);
  AddNoiseBurst(out, rate, noise, 0.0f, 1800.0f, 1.2f, 0.04f, 0.25f);
  AddBell(out, rate, 0.0f, MidiToHz(84.0f), 0.3f);  // C6
  AddBell(out, rate, 0.07f, MidiToHz(79.0f), 0.3f); // G5
  return Finish(std::move(out), rate, 0.5f);
}

size_t UpgradeSamples(int rate) { return Samples(0.9f, rate); }

// A rising sweep under a quick major arpeggio: something got better.
std::vector<float> Upgrade(int rate) {
  std::vector<float> out(UpgradeSamples(rate));
  Noise noise(101);
  AddSweep(out, rate, 0.0f, 220.0f, 880.0f, 0.12f, 0.12f, 0.35f);
  static constexpr float notes[] = {72.0f, 76.0f, 79.0f, 84.0f, 88.0f}; // C5 E5 G5 C6 E6
  for (int n = 0; n < 5; ++n) AddBell(out, rate, 0.05f * static_cast<float>(n), MidiToHz(notes[n]), 0.32f);
  // Timed to the last arpeggio note, which starts at 4 * 0.05 = 0.2 s.
  AddNoiseBurst(out, rate, noise, 0.2f, 10000.0f, 0.7f, 0.08f, 0.2f);
  return Finish(std::move(out), rate, 0.8f);
}

} // namespace Content::SoundBank
