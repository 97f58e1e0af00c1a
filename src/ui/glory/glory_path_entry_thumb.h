#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/glory_path.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/ui/glory/glory_path_reward_block.h"

namespace drumfield {

// One row of the glory track: the stretch of the bar from the entry's start
// up to its target, the milestone point with the target's number, and the
// free reward on the left, the premium one on the right.
class GloryPathEntryThumb : public CommonWithModel<GloryPathEntry> {
 public:
  static constexpr const char* kAnchorPrefix = "glorypath.";
  static constexpr float kHeight = 250;

  // The bar's fill for this stretch (0..1, full beyond the target).
  engine::Weak<engine::Image> slider;
  engine::Weak<engine::Node> activePoint;
  engine::Weak<engine::Node> passivePoint;
  engine::Weak<engine::Text> milestone;
  // The start marker, on the first entry only.
  engine::Weak<engine::Node> homePoint;
  engine::Weak<GloryPathRewardBlock> free;
  engine::Weak<GloryPathRewardBlock> premium;

  void Awake() override;
  void Populate() override;
  using Common::Populate;
  // How far the glory has come along the stretch: 0 before its start.
  static double Progress(const GloryPathEntry& entry, double glory);
  // "glorypath." and the start in the general number format.
  static std::string AnchorOf(const GloryPathEntry& entry);

  // An empty row under `parent`.
  static GloryPathEntryThumb* Build(engine::Node* parent);
};

}  // namespace drumfield
