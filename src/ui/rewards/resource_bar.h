#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/pick_resource.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/modules/message_key.h"
#include "src/ui/smooth_slider.h"

namespace drumfield {

// The counter of one resource: the balance, optionally against a maximum
// with a slider, and a flight of small icons for every pick-up. The number
// shown moves by the arrivals while icons are under way, and follows the
// true value as soon as none is.
class ResourceBar : public Common {
 public:
  static inline const MessageKey MSG_PICK_RESOURCES = RewardMessages::MSG_PICK_RESOURCES;
  static constexpr int kMaxFlyers = 50;
  static constexpr float kArrivalPop = 1.5f;
  static constexpr float kPopShrinkRate = 10;
  static constexpr const char* kCoinSound = "Coins 0";
  static constexpr int kCoinSounds = 5;

  engine::Weak<SmoothSlider> slider;
  double max = 0;
  // Arrival sounds; empty plays the coin sounds.
  std::vector<std::string> sounds;
  ResourceId resource = ResourceId::Gold;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> text;
  // Where the true value comes from; by default the balance without what
  // the player has not seen arrive yet.
  std::function<double(ResourceId)> getter;
  engine::Weak<engine::Node> canvas;
  engine::Weak<engine::Node> plusIcon;
  double prevValue = 0;
  // The most flyers one pick-up sends.
  int32_t maxMaxFlyers = kMaxFlyers;
  // Flyers under way (sent and not yet arrived).
  int32_t flyed = 0;

  static double DefaultValue(ResourceId id);

  void Populate() override;
  using Common::Populate;
  virtual void UpdateValue();
  // A flyer has reached the bar with its share.
  void Arrived(int64_t count);
  // Opens the shop at this resource, when it has a section for it.
  void Click();
  // Sets off the flight of one pick-up (the hub's pick message calls this).
  void Pick(const PickResource& pick);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Vec2 canvasCentre_;
};

}  // namespace drumfield
