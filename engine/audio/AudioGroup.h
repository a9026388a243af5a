#pragma once
#include <string>

namespace Engine {

/// One output group of the mixer. Its volume is in decibels and applies on top of its
/// parent's; a source's loudness is its own volume times the gains along its group chain.
class AudioGroup {
public:
  /// Prefer AudioMixer::AddGroup; parent null for the master group.
  AudioGroup(std::string name, AudioGroup* parent, std::string parameter)
      : _name(std::move(name)), _parameter(std::move(parameter)), _parent(parent) {}

  /// "Master", "Music", ...
  const std::string& Name() const { return _name; }
  /// The exposed parameter that sets this group's volume ("MusicVolume").
  const std::string& Parameter() const { return _parameter; }
  /// The group above; null for Master.
  AudioGroup* Parent() const { return _parent; }
  /// This group's own volume in dB (0 = unchanged).
  float Decibels() const { return _decibels; }
  /// Linear gain of this group and all its parents.
  float Gain() const;

private:
  friend class AudioMixer;
  std::string _name;
  std::string _parameter;
  AudioGroup* _parent;
  float _decibels = 0.0f;
};

} // namespace Engine
