#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class ResourceBar;

namespace RewardTexts {
// "Avatars/" + the id's name.
std::string AvatarPath(ResourceId id);
// The translation of "unit." + the id's name.
std::string Title(ResourceId id);
// "x" and the count in the general number format.
std::string Count(double count);
}  // namespace RewardTexts

// The plain reward line: picture, name and count.
class SimpleResourceBlock : public CommonWithModel<ContentObject<ResourceId>> {
 public:
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> count;
  engine::Weak<engine::Image> icon;

  void Populate() override;
  using Common::Populate;
};

// The reward line of a card: besides the picture, name and count, a bar of
// copies held against copies needed for the card's next level, and a note
// that the card can be upgraded (or summoned) once the bar is full.
class HeroResourceBlock : public CommonWithModel<ContentObject<ResourceId>> {
 public:
  static constexpr const char* kUpgradeKey = "units.haveupgrade";
  static constexpr const char* kSummonKey = "units.havesummon";

  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> count;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Slider> watchForSlider;
  engine::Weak<ResourceBar> heroPartsBar;
  engine::Weak<engine::Node> haveUpgradeBlock;
  engine::Weak<engine::Text> haveUpgradeText;

  void Populate() override;
  using Common::Populate;
  void Update() override;
};

}  // namespace drumfield
