/*
 * Holds the current game's clock. Advance moves it one frame, and the getters return what the last
 * call left, so every reader within a frame sees the same time.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct TimeState {
  float time = 0, deltaTime = 0, realTime = 0, realDelta = 0;
  int64_t frameCount = 0;
  float timeScale = 1.0f;
  int targetFrameRate = Time::kDefaultTargetFrameRate;
};

TimeState& TheTime() { return Runtime::Current().Get<TimeState>(); }

}  // namespace

float Time::time() { return TheTime().time; }
float Time::deltaTime() { return TheTime().deltaTime; }
float Time::unscaledTime() { return TheTime().realTime; }
float Time::unscaledDeltaTime() { return TheTime().realDelta; }
int64_t Time::frameCount() { return TheTime().frameCount; }
float Time::timeScale() { return TheTime().timeScale; }
void Time::SetTimeScale(float scale) { TheTime().timeScale = scale; }
int Time::targetFrameRate() { return TheTime().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheTime().targetFrameRate = framesPerSecond; }

void Time::Advance(float realDt) {
  TimeState& t = TheTime();
  // A negative step becomes 0, but the frame still counts.
  if (realDt < 0) realDt = 0;
  t.realDelta = realDt;
  t.realTime += realDt;
  // Only game time is scaled, and a negative scale counts as 0: a step of 0.02 at scale 0.5 gives
  // 0.01, at scale -1 it gives 0.
  t.deltaTime = realDt * (t.timeScale > 0 ? t.timeScale : 0);
  t.time += t.deltaTime;
  ++t.frameCount;
}

}  // namespace engine
