#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Parameters and clips for a game object's look. Float parameters are read by the
// components that move the object procedurally; a trigger fires OnTrigger once, at the
// animator's next update, and is used up by it. Clips play one at a time, once or looping.
class Animator : public Component {
public:
  // Parameter ids: hash a name once and keep the id (as "animator parameter ids" do).
  static constexpr int StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(h);
  }

  // Editor-set: playback speed of clips, and whether they run on real time.
  float speed = 1.0f;
  bool unscaledTime = false;

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  // 0 for a parameter never set.
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

  void SetTrigger(int id);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  bool IsTriggerSet(int id) const;
  bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
  // Raised with the trigger's id, once per SetTrigger that was not reset before the update.
  Event<int>& OnTrigger() { return _onTrigger; }

  // A clip with the name of an existing one replaces it.
  void AddClip(AnimationClip clip);
  bool HasClip(std::string_view name) const { return FindClip(name) >= 0; }
  // Starts the clip from its beginning, applying its first frame at once. An unknown name
  // logs a warning and returns false.
  bool Play(std::string_view name);
  // A trigger that starts a clip when it fires.
  void PlayOnTrigger(std::string_view trigger, std::string_view clip);
  void Stop();
  bool IsPlaying() const { return _playing >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Seconds since the clip playing (or last played) started; a finished clip reads its length.
  float PlayingTime() const { return _time; }
  const AnimationClip* CurrentClip() const;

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
