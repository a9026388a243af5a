#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Parameters and clips for a game object's look. Float parameters are read by the
/// components that move the object procedurally; a trigger fires OnTrigger once, at the
/// animator's next update, and is used up by it. Clips play one at a time, once or looping.
class Animator : public Component {
public:
  /// A parameter's id (FNV-1a of the name): hash a name once and keep the id.
  static constexpr int StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(h);
  }

  // Editor-set.
  float speed = 1.0f;        ///< clip playback rate; 1 = real speed
  bool unscaledTime = false; ///< clips run on real time, so they play while the game is paused

  /// Sets a float parameter by id, adding it when new.
  void SetFloat(int id, float value);
  /// Sets a float parameter by name.
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  /// 0 for a parameter never set.
  float GetFloat(int id) const;
  /// A float parameter by name; 0 for one never set.
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

  /// Arms a trigger by id: it fires at the next update.
  void SetTrigger(int id);
  /// Arms a trigger by name: it fires at the next update.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  /// Disarms a trigger by id before it fires.
  void ResetTrigger(int id);
  /// Disarms a trigger by name before it fires.
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  /// True while a trigger is armed and has not fired yet.
  bool IsTriggerSet(int id) const;
  /// True while a trigger, by name, is armed and has not fired yet.
  bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
  /// Raised with the trigger's id, once per SetTrigger that was not reset before the update.
  Event<int>& OnTrigger() { return _onTrigger; }

  /// A clip with the name of an existing one replaces it.
  void AddClip(AnimationClip clip);
  /// True when a clip of that name was added.
  bool HasClip(std::string_view name) const { return FindClip(name) >= 0; }
  /// Starts the clip from its beginning, applying its first frame at once. An unknown name
  /// logs a warning and returns false.
  bool Play(std::string_view name);
  /// A trigger that starts a clip when it fires; an unknown clip logs a warning.
  void PlayOnTrigger(std::string_view trigger, std::string_view clip);
  /// Stops the clip where it is; what it set stays set.
  void Stop();
  /// True while any clip plays.
  bool IsPlaying() const { return _playing >= 0; }
  /// True while the named clip plays.
  bool IsPlaying(std::string_view name) const;
  /// Seconds since the clip playing (or last played) started; a finished clip reads its length.
  float PlayingTime() const { return _time; }
  /// The clip playing or last played; null before any.
  const AnimationClip* CurrentClip() const;

  /// Fires armed triggers, then advances the playing clip by the frame's time times speed.
  void Update() override;

private:
  struct Parameter {
    int Id;
    float Value;
  };
  struct Trigger {
    int Id;
    bool Set;
  };
  struct TriggerClip {
    int Trigger;
    int Clip;
  };

  int FindClip(std::string_view name) const;
  void PlayClip(int clip);
  Trigger* FindTrigger(int id);
  void FireTriggers();
  void AdvanceClip(float dt);

  std::vector<Parameter> _floats;
  std::vector<Trigger> _triggers;
  std::vector<TriggerClip> _triggerClips;
  std::vector<AnimationClip> _clips;
  Event<int> _onTrigger;
  int _playing = -1;
  int _last = -1;
  float _time = 0.0f;
};

} // namespace Engine
