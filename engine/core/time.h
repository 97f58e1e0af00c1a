#pragma once
#include <cstdint>

namespace engine {

// Frame time as the game sees it. The application advances it once per frame;
// logic reads it from here only. Each running game has its own clock.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr int kDefaultTargetFrameRate = 60;

  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static int64_t frameCount();

  // Scales game time against real time; 0 stops it.
  static float timeScale();
  static void SetTimeScale(float scale);
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Called by the application at the start of a frame.
  static void Advance(float realDt);
};

}  // namespace engine
