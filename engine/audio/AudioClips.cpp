/*
 * Keeps shared pointers to clips in the current Runtime and finds them by a linear search on the
 * name. Add replaces a clip of the same name in its place, so names stay unique and in the order
 * they were first added. A clip that is replaced or cleared lives on while somebody still shares
 * it.
 */
#include "engine/audio/AudioClips.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {
struct Library {
  std::vector<std::shared_ptr<const AudioClip>> Clips;
};

Library& State() { return Runtime::Current().Part<Library>(); }

// The iterator points into the vector, so use it before clips are added or cleared.
auto Find(std::string_view name) {
  auto& clips = State().Clips;
  return std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->Name() == name; });
}
} // namespace

void AudioClips::Add(std::shared_ptr<const AudioClip> clip) {
  if (!clip) throw std::invalid_argument("AudioClips::Add needs a clip");
  auto it = Find(clip->Name());
  if (it != State().Clips.end())
    *it = std::move(clip);
  else
    State().Clips.push_back(std::move(clip));
}

bool AudioClips::Has(std::string_view name) { return Find(name) != State().Clips.end(); }

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
  auto it = Find(name);
  if (it == State().Clips.end()) throw std::out_of_range("Audio clip " + std::string(name) + " is not in the library");
  return *it;
}

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> names;
  for (const auto& c : State().Clips) names.push_back(c->Name());
  return names;
}

void AudioClips::Clear() { State().Clips.clear(); }

} // namespace Engine
