#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"
#include "src/tutorial/cutscene_frame.h"

namespace drumfield {

// The cutscene scene: the current story as a column of frames, one more per
// tap, the column sliding up so the newest frame stands where the first one
// did. After the last frame the next tap leaves for the scene the story was
// started for.
class Cutscene : public Common {
 public:
  static constexpr float kReturnDelay = 0.5f;
  static constexpr const char* kPageSound = "page";
  static constexpr int kFirstPageSound = 1;
  static constexpr int kLastPageSound = 5;
  // How fast the column catches up with the frame shown, per second.
  static constexpr float kScrollSpeed = 6;
  static constexpr const char* kSkipKey = "escape";

  // Receives the frames; its top is where the frame shown stands.
  engine::Weak<engine::Node> frameContainer;
  engine::ObjectTemplate frameTemplate;
  // Distance from one frame's top to the next one's, in canvas units.
  float frameStep = 0;
  // Shown while a tap reveals another frame.
  engine::Weak<engine::Node> hint;
  // Which page of how many is shown ("2/6").
  engine::Weak<engine::Text> pageNumber;

  std::vector<engine::Weak<Frame>> frames;
  engine::Weak<Frame> prevFrame;
  bool finished = false;
  int32_t slide = 0;

  void Start() override;
  void Update() override;
  // The tap: the next frame, or the end of the story half a second later.
  void Scroll();
  // Leaves for the scene after the story; only the first call does.
  void Return();

  // The frames are laid out (taps before that do nothing).
  bool IsReady() const { return ready_; }
  // The page number's text for the frame shown; empty without frames.
  std::string PageText() const;
  bool HasReturned() const { return returned_; }

 private:
  void LayOutFrames();
  bool ready_ = false;
  bool returned_ = false;
};

}  // namespace drumfield
