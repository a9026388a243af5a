#pragma once
#include <cstdint>

namespace Engine {

/// Frame timing. The runner advances it once per frame; time scale 0 pauses scaled time and
/// fixed steps, while unscaled time keeps running.
class Time {
public:
  /// Seconds of game time this frame: the real frame time times TimeScale().
  static float DeltaTime() { return _deltaTime; }
  /// Seconds of real time this frame, at most 0.25.
  static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
  /// Game seconds per real second; 0 pauses.
  static float TimeScale() { return _timeScale; }
  /// Negative scales read as 0.
  static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
  /// Seconds of game time per physics step (0.02 by default).
  static float FixedDeltaTime() { return _fixedDeltaTime; }
  /// Seconds per physics step; 0 or less runs no steps.
  static void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt; }
  /// Scaled seconds since start.
  static double TimeSinceStart() { return _time; }
  /// Unscaled seconds since start.
  static double RealtimeSinceStartup() { return _unscaledTime; }
  /// Frames begun since start; the first frame is 1.
  static uint64_t FrameCount() { return _frameCount; }
  /// Frames per second the window runner paces to (60 by default).
  static int TargetFrameRate() { return _targetFrameRate; }
  /// Frames per second to pace to.
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  /// True while fixed-step callbacks run; code there steps by FixedDeltaTime, not DeltaTime.
  static bool InFixedStep() { return _inFixedStep; }

  /// Starts a frame of unscaledDelta real seconds (clamped to 0..0.25); driven by the frame loop.
  static void BeginFrame(float unscaledDelta);
  /// Physics steps due this frame (at most 8; a longer backlog is dropped); driven by the frame loop.
  static int TakeFixedSteps();
  /// Set by the frame loop around fixed-step callbacks.
  static void SetInFixedStep(bool v) { _inFixedStep = v; }
  /// Back to the start: all times 0, scale 1, fixed step 0.02 s, 60 frames a second.
  static void Reset();

private:
  static inline float _deltaTime = 0.0f;
  static inline float _unscaledDeltaTime = 0.0f;
  static inline float _timeScale = 1.0f;
  static inline float _fixedDeltaTime = 0.02f;
  static inline double _time = 0.0;
  static inline double _unscaledTime = 0.0;
  static inline double _fixedAccumulator = 0.0;
  static inline uint64_t _frameCount = 0;
  static inline int _targetFrameRate = 60;
  static inline bool _inFixedStep = false;
};

} // namespace Engine
