#include "engine/core/time.h"

namespace engine {

float Time::timeScale = 1.0f;
int Time::targetFrameRate = 60;

void Time::Advance(float realDt) {
  if (realDt < 0) realDt = 0;
  realDelta_ = realDt;
  realTime_ += realDt;
  deltaTime_ = realDt * (timeScale > 0 ? timeScale : 0);
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::Reset() {
  time_ = deltaTime_ = realTime_ = realDelta_ = 0;
  frameCount_ = 0;
  timeScale = 1.0f;
  targetFrameRate = 60;
}

}  // namespace engine
