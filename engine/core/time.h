#pragma once
#include <cstdint>

namespace engine {

// Frame time as the game sees it. The application advances it once per frame;
// logic reads it from here only.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  static float time() { return time_; }
  static float deltaTime() { return deltaTime_; }
  static float unscaledTime() { return realTime_; }
  static float realtimeSinceStartup() { return realTime_; }
  static float unscaledDeltaTime() { return realDelta_; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static int64_t frameCount() { return frameCount_; }

  static float timeScale;
  static int targetFrameRate;

  // Called by the application at the start of a frame.
  static void Advance(float realDt);
  // Back to the state at start-up (tests).
  static void Reset();

 private:
  static inline float time_ = 0, deltaTime_ = 0, realTime_ = 0, realDelta_ = 0;
  static inline int64_t frameCount_ = 0;
};

}  // namespace engine
