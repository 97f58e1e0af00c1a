#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/tutorial/cutscenes.h"

namespace drumfield {

enum class FrameStatus : int32_t { Hidden = 0, Visible = 1, Dark = 2 };

// One picture of a cutscene with its line of text. It starts transparent and
// grey, fades in to full colour when shown, and out to the dark background
// once the story has moved on.
class Frame : public CommonWithModel<CutsceneFrame> {
 public:
  static constexpr const char* kSpriteFolder = "cutscenes/";
  static constexpr const char* kTextPrefix = "cutscene.";
  static constexpr engine::Rgba kVisibleColor{1, 1, 1, 1};
  static constexpr engine::Rgba kDarkColor{0, 0, 0, 0};

  engine::Weak<engine::Image> image;
  // The grey copy of the picture laid over it: how much of it shows is the
  // grayscale factor (0 full colour, 1 and above fully grey).
  engine::Weak<engine::Image> grayEffect;
  engine::Weak<engine::Text> text;

  // What image and text move toward.
  engine::Rgba targetColor{0, 0, 0, 0};
  // The grayscale factor the effect moves toward, and the one shown now.
  // Both start above 1, so a frame stays grey for a moment while it fades in.
  float grayscale = 5;
  float realGrayscale = 15;
  // Smoothing rate per second.
  float speed = 5;

  // Shows the model's picture and translated line at the current colour.
  void Populate() override;
  using Common::Populate;
  // Visible fades in to colour, Dark out to transparent grey; Hidden keeps
  // whatever the frame is doing.
  void SetStatus(FrameStatus st);
  FrameStatus Status() const { return status_; }
  void Update() override;

 private:
  void ApplyColors(engine::Rgba imageColor, engine::Rgba textColor);
  FrameStatus status_ = FrameStatus::Hidden;
};

}  // namespace drumfield
