#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/glory_path.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// One reward of a track entry, free or premium: locked until the glory
// reaches the entry's target, then glowing until it is claimed with a tap,
// then marked as taken. A tap on a locked reward is refused with "error".
class GloryPathRewardBlock : public CommonWithModel<GloryPathEntry> {
 public:
  static constexpr const char* kErrorSound = "error";
  static constexpr const char* kClaimSound = "item";
  static constexpr float kWidth = 330;
  static constexpr float kHeight = 220;
  // The glow of a claimable reward breathes this many times a second.
  static constexpr float kGlowPulseHz = 1.1f;
  // How long the claimed reward's picture takes to reach the top bar.
  static constexpr float kPopSeconds = 0.8f;

  bool isPremium = false;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Node> lockedFrame;
  engine::Weak<engine::Node> unlockedFrame;
  engine::Weak<engine::Node> takenFrame;
  engine::Weak<engine::Node> takenMark;
  engine::Weak<engine::Image> glow;

  void Populate() override;
  using Common::Populate;
  void Update() override;
  // The claiming rule: nothing when taken, claim when reached, else "error".
  void Click();
  bool Claimable() const { return claimable_; }

  // An empty block under `parent`.
  static GloryPathRewardBlock* Build(engine::Node* parent, bool isPremium);
  // "Gold (x100)", or the name alone for a single item.
  static std::string TitleOf(const ContentObject<ResourceId>& reward);

 private:
  // Lifts a copy of the picture out of the tile toward the top bar.
  void PopOut();
  bool claimable_ = false;
};

}  // namespace drumfield
