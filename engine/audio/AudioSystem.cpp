/*
 * Owns the single OpenAL device and context, kept in the record State() returns along with the
 * buffers and tracked sources. Initialize fills that record; if a step fails, RunSilent leaves
 * Initialized true but no context. CreateBuffer and Shutdown check for that context before they
 * touch the device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <vector>

namespace Engine {
namespace {
struct Device {
  ALCdevice* Handle = nullptr;
  ALCcontext* Context = nullptr;
  bool Initialized = false;
  uint64_t Generation = 0;
  std::vector<AudioSource*> Sources;
  std::vector<ALuint> Buffers;
};

Device& State() {
  static Device device;
  return device;
}

void RunSilent(const char* reason) {
  Log::Warning("Audio: {0}, running silent", reason);
  Device& d = State();
  // When only the context failed, the handle is still open, and Shutdown would not close it
  // because it returns early without a context.
  if (d.Handle) alcCloseDevice(d.Handle);
  d.Handle = nullptr;
}
} // namespace

void AudioSystem::Initialize(bool headless, const char* deviceName) {
  Shutdown();
  Device& d = State();
  d.Initialized = true;
  if (headless) return;
  d.Handle = alcOpenDevice(deviceName);
  if (!d.Handle) return RunSilent("no output device");
  d.Context = alcCreateContext(d.Handle, nullptr);
  if (!d.Context || !alcMakeContextCurrent(d.Context)) {
    if (d.Context) alcDestroyContext(d.Context);
    d.Context = nullptr;
    return RunSilent("the output device would not start");
  }
  ++d.Generation;
  d.Sources.reserve(64);
  Log::Info("Audio: playing on {0}", alcGetString(d.Handle, ALC_DEVICE_SPECIFIER));
}

void AudioSystem::Shutdown() {
  Device& d = State();
  d.Initialized = false;
  if (!d.Context) return;
  // Sources first: a buffer still attached to a source cannot be deleted.
  std::vector<AudioSource*> sources;
  // The swap leaves the shared list empty, so an Untrack during the loop cannot erase from the
  // vector being walked.
  sources.swap(d.Sources);
  for (AudioSource* s : sources) s->ReleaseDeviceSource();
  if (!d.Buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(d.Buffers.size()), d.Buffers.data());
  d.Buffers.clear();
  // A context must not be current when it is destroyed, and the device can close only after its
  // context is gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(d.Context);
  alcCloseDevice(d.Handle);
  d.Context = nullptr;
  d.Handle = nullptr;
  // Counting on close too makes old ids stale at once: the first open gives 1, its shutdown 2, the
  // next open 3.
  ++d.Generation;
}

bool AudioSystem::Initialized() { return State().Initialized; }
bool AudioSystem::HasDevice() { return State().Context != nullptr; }
uint64_t AudioSystem::Generation() { return State().Generation; }

unsigned AudioSystem::CreateBuffer() {
  if (!HasDevice()) return 0;
  // Clears any earlier error, so the check below reports on alGenBuffers alone.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  State().Buffers.push_back(buffer);
  return buffer;
}

void AudioSystem::ReleaseBuffer(unsigned buffer) {
  auto& buffers = State().Buffers;
  auto it = std::find(buffers.begin(), buffers.end(), buffer);
  if (it == buffers.end()) return;
  buffers.erase(it);
  alDeleteBuffers(1, &buffer);
}

void AudioSystem::Track(AudioSource& source) { State().Sources.push_back(&source); }

void AudioSystem::Untrack(AudioSource& source) { std::erase(State().Sources, &source); }

void AudioSystem::RefreshGains() {
  for (AudioSource* s : State().Sources) s->ApplyGain();
}

} // namespace Engine
