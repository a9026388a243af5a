#pragma once
#include <cstdint>

namespace Engine {

// Frame timing. The runner advances it once per frame; time scale 0 pauses scaled time and
// fixed steps, while unscaled time keeps running.
class Time {
public:
  static float DeltaTime() { return _deltaTime; }
  static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
  static float TimeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
  static float FixedDeltaTime() { return _fixedDeltaTime; }
  static void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt; }
  // Scaled seconds since start; unscaled seconds since start.
  static double TimeSinceStart() { return _time; }
  static double RealtimeSinceStartup() { return _unscaledTime; }
  static uint64_t FrameCount() { return _frameCount; }
  static int TargetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  // True while fixed-step callbacks run (DeltaTime then reads the fixed step).
  static bool InFixedStep() { return _inFixedStep; }

  // Driven by the frame loop.
  static void BeginFrame(float unscaledDelta);
  static int TakeFixedSteps();
  static void SetInFixedStep(bool v) { _inFixedStep = v; }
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
