#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/chests.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/ui/rewards/adding_resource.h"
#include "src/ui/rewards/chest_lid.h"

namespace drumfield {

// The opening of a rolled chest: it drops in, the first tap throws the lid
// open, every further tap takes out the next item, and the tap after the
// last item closes it. Taps are ignored while something is still moving.
class ChestPopup : public CommonWithModel<ChestConfig> {
 public:
  static constexpr const char* kName = "ChestPopup";
  static constexpr const char* kArrivalSound = "chest_fly";
  static constexpr const char* kOpenSound = "chest";
  static constexpr const char* kItemSound = "item";
  static constexpr float kArrivalLock = 0.75f;
  static constexpr float kLidSeconds = 1.0f;
  static constexpr float kFirstItemLock = 0.3f;
  static constexpr float kItemLock = 0.5f;
  static constexpr const char* kTapToOpenKey = "chest.tapToOpen";
  static constexpr const char* kTapForMoreKey = "chest.tapForMore";
  static constexpr const char* kTapToCloseKey = "chest.tapToClose";
  // Listed first wherever resources are listed; nothing orders by it yet.
  static inline const std::vector<ResourceId> resourcesFirst = {ResourceId::Gold, ResourceId::Gem,
                                                                 ResourceId::Energy, ResourceId::Glory};

  engine::Weak<AddingResource> addingResource;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Image> chestImage;
  engine::Weak<ChestLid> lid;
  engine::Weak<engine::Text> hint;
  engine::Weak<engine::Text> itemsLeft;
  engine::Weak<engine::Image> itemGlow;
  bool locked = true;
  int index = -1;

  void Populate(const std::any& chest) override;
  void Populate() override;
  void Click();

  void Update() override;
  void OnDestroy() override;

  // The popup under `canvas`, hidden (chest_popup_layout.cpp).
  static engine::Node* Build(engine::Node* canvas);

 private:
  void ShowItem(int item);
  // The badge of the items still in the chest, hidden once none is left.
  void ShowItemsLeft(int left);
  void Unlock(float afterSeconds);
  void ShowHint(const char* key);
  // Lets the counters show the items this chest has not presented.
  void ReleaseUnshown();
  int ItemCount();

  int generation_ = 0;
  float hintTime_ = 0;
};

}  // namespace drumfield
