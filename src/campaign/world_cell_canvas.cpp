/*
 * Swells and shrinks the badge on a sine wave, between 0.92 and 1.08 of its size, with one full
 * swing per 1.1 seconds of added-up frame time.
 */
#include "src/campaign/world_cell_canvas.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "src/campaign/world_cell.h"

namespace drumfield {

void WorldCellCanvas::Populate() {
  if (auto* weak = model()) cell = *weak;
}

void WorldCellCanvas::Update() {
  engine::Node* picture = badge.Get();
  if (!picture) return;
  clock_ += engine::Time::deltaTime();
  const float wave = std::sin(clock_ * 2 * std::numbers::pi_v<float> / kPulsePeriod);
  const float scale = 1 + kPulseAmplitude * wave;
  picture->transform.localScale = {scale, scale, 1};
}

}  // namespace drumfield
