#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/framework/behaviours/common.h"

namespace engine {
class Graphic;
}

namespace drumfield {

// A panel inside a copied UI element that fades in or out on its own (or,
// with `onlyDarken`, only dims), remembering each graphic's own colour.
class ImageBlock : public Common {
 public:
  static constexpr float kDefaultSpeed = 20;
  // Below this fade a hidden block switches its node off.
  static constexpr float kHiddenFade = 0.05f;
  // An alpha this low is remembered as fully opaque, so a block built hidden still fades in.
  static constexpr float kFaintAlpha = 0.05f;

  std::vector<engine::Weak<engine::Graphic>> images;
  bool visible = false;
  float alpha = 0;
  bool used = false;
  float speed = kDefaultSpeed;
  bool onlyDarken = false;

  void Awake() override;
  void FixedUpdate() override;
  void SetVisibility(bool visible, bool immediate);
  // The colour a graphic had when the block was made.
  engine::Rgba RememberedColor(const engine::Graphic& graphic) const;

 private:
  void Collect();
  std::unordered_map<const engine::Graphic*, engine::Rgba> colors_;
  std::unordered_map<const engine::Graphic*, float> alphas_;
};

}  // namespace drumfield
