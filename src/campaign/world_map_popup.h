#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/battle/world_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// The world list, "WorldMapPopup": one entry per world of the campaign, in
// the configuration's order. Choosing an unlocked world with a map makes it
// the current one and rebuilds the map.
class WorldMapPopup : public Common {
 public:
  static constexpr const char* kName = "WorldMapPopup";
  static constexpr const char* kErrorSound = "error";

  engine::Weak<engine::Node> list;
  engine::ObjectTemplate thumbTemplate;

  void Populate() override;
  using Common::Populate;
  void Close();
  // Switches to `world` when it can be played; false otherwise.
  bool Choose(WorldId world);

  static engine::Node* Build(engine::Node* canvas);
};

// One world of the list: its picture (grey until unlocked), title, progress
// and the frame of a future, the current or a past world.
class WorldThumb : public CommonWithModel<WorldId> {
 public:
  engine::Weak<engine::Node> futureFrame, currentFrame, pastFrame;
  engine::Weak<engine::Node> currentMark, doneMark;
  engine::Weak<engine::Image> progressBar;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> progressText;
  engine::Weak<engine::Image> thumbnail;

  void Populate() override;
  using Common::Populate;
  // Whether the player may switch to this world.
  bool CanChoose() const;
  // How a locked world opens ("Conquer all of Grimwald to open").
  static std::string LockedWorldText(WorldId world);
};

}  // namespace drumfield
