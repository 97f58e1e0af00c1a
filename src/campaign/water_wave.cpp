/*
 * Dims the shared materials along a 3.2 second sine between light 1 and 0.93, keeping blue up to
 * 0.035 above red and green.
 */
#include "src/campaign/water_wave.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"

namespace drumfield {

void WaterWave::Update() {
  clock_ += engine::Time::deltaTime();
  const float wave = 0.5f + 0.5f * std::sin(clock_ * 2 * std::numbers::pi_v<float> / kPeriod);
  const float light = 1 - kDepth * wave;
  for (auto& material : materials) {
    if (material) material->color = {light, light, std::min(1.0f, light + kDepth * 0.5f), 1};
  }
}

}  // namespace drumfield
