#include "content/sounds/SoundBank.h"
#include "engine/audio/Synth.h"

#include <span>

namespace Content::SoundBank {
namespace {
using namespace Engine::Synth;

size_t Samples(float seconds, int rate) { return static_cast<size_t>(seconds * static_cast<float>(rate)); }

// A brassy note: two detuned saws under a falling low-pass, plucked.
void AddHorn(std::vector<float>& out, int rate, float start, float note, float tau, float gain) {
  const double hz = MidiToHz(note);
  double a = 0.0, b = 0.0;
  OnePole tone;
  tone.SetCutoff(2400.0f, rate);
  PluckEnvelope env(0.012f, tau, rate);
  for (size_t i = Samples(start, rate); i < out.size() && !env.Done(); ++i) {
    out[i] += gain * env.Next() * tone.Lowpass(Saw(a, hz / rate) + Saw(b, hz * 1.005 / rate) + 0.6f * Sine(a * 0.5));
    a += hz / rate;
    b += hz * 1.005 / rate;
  }
}

std::vector<float> Finish(std::vector<float> out, int rate) {
  for (float& s : out) s = SoftClip(s);
  Normalise(out, 0.8f);
  FadeEdges(out, rate);
  return out;
}
} // namespace

size_t RunWonSamples(int rate) { return Samples(2.2f, rate); }

// A rising fanfare ending on a held major chord: the chapter is done.
std::vector<float> RunWon(int rate) {
  std::vector<float> out(RunWonSamples(rate), 0.0f);
  static constexpr float lead[] = {60.0f, 64.0f, 67.0f}; // C4 E4 G4
  for (int n = 0; n < 3; ++n) AddHorn(out, rate, 0.13f * static_cast<float>(n), lead[n], 0.14f, 0.3f);
  for (float note : {60.0f, 64.0f, 67.0f, 72.0f}) AddHorn(out, rate, 0.42f, note, 0.5f, 0.22f); // C major
  return Finish(std::move(out), rate);
}

size_t RunLostSamples(int rate) { return Samples(2.4f, rate); }

// Three falling notes, slower each, onto a low minor chord: the camp is lost.
std::vector<float> RunLost(int rate) {
  std::vector<float> out(RunLostSamples(rate), 0.0f);
  static constexpr float fall[] = {62.0f, 61.0f, 60.0f}; // D4 C#4 C4
  static constexpr float starts[] = {0.0f, 0.3f, 0.65f};
  for (int n = 0; n < 3; ++n) AddHorn(out, rate, starts[n], fall[n], 0.2f, 0.28f);
  for (float note : {45.0f, 48.0f, 52.0f}) AddHorn(out, rate, 1.05f, note, 0.55f, 0.25f); // A minor, low
  return Finish(std::move(out), rate);
}

} // namespace Content::SoundBank
