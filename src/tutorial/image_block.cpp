/*
 * Fades or dims a group of graphics towards a shown or hidden state. Awake records each graphic's
 * starting colour and alpha, SetVisibility only sets the goal, and FixedUpdate moves `alpha`
 * towards it and writes the colours.
 */
#include "src/tutorial/image_block.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace drumfield {

namespace {
constexpr float kDarkenFloor = 0.6666f;
constexpr float kTextDarkenFloor = 0.2f;
engine::Rgba Blend(engine::Rgba a, engine::Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ImageBlock::Awake() {
  Collect();
  // A SetVisibility call made before Awake keeps its result.
  if (!used) {
    visible = false;
    alpha = 0;
  }
}

// Appends to `images` and records current colours, so a second call would duplicate entries and
// remember half-faded values.
void ImageBlock::Collect() {
  std::vector<engine::Graphic*> found;
  node()->CollectBehavioursInChildren<engine::Graphic>(found, true);
  for (engine::Graphic* graphic : found) {
    images.push_back(graphic);
    colors_[graphic] = graphic->color;
    alphas_[graphic] = graphic->color.a <= kFaintAlpha ? 1 : graphic->color.a;
  }
}

engine::Rgba ImageBlock::RememberedColor(const engine::Graphic& graphic) const {
  auto found = colors_.find(&graphic);
  return found == colors_.end() ? graphic.color : found->second;
}

void ImageBlock::SetVisibility(bool show, bool immediate) {
  visible = show;
  used = true;
  // Hiding leaves the node on, since FixedUpdate must finish the fade before switching it off.
  if (show) node()->SetActive(true);
  if (immediate) alpha = show ? 1 : 0;
}

void ImageBlock::FixedUpdate() {
  // Graphics destroyed since are dropped.
  images.erase(std::remove_if(images.begin(), images.end(), [](const auto& g) { return !g; }), images.end());
  if (images.empty()) return;
  const float target = visible ? 1 : 0;
  // Covers a share of the remaining distance, capped at 1 to prevent overshoot: speed 20 with a
  // 0.02 second step gives 0.4, then 0.64.
  alpha += (target - alpha) * std::clamp(engine::Time::fixedDeltaTime() * speed, 0.0f, 1.0f);
  if (alpha < kHiddenFade && !visible) node()->SetActive(false);
  for (auto& weak : images) {
    engine::Graphic* graphic = weak.Get();
    const bool isText = dynamic_cast<engine::Text*>(graphic) != nullptr;
    if (onlyDarken) {
      // Hidden text drops to 0.2 of its colour, other graphics only to about two thirds.
      const float level = isText ? kTextDarkenFloor + (1 - kTextDarkenFloor) * alpha : alpha / 3 + kDarkenFloor;
      graphic->color = Blend(engine::Rgba{0, 0, 0, RememberedColor(*graphic).a}, RememberedColor(*graphic), level);
    } else {
      graphic->color.a = alpha * alphas_[graphic];
    }
  }
}

}  // namespace drumfield
