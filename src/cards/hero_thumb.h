#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class AttentionMark;

// One card of the collection or of a deck row: portrait on its rarity
// frame, level, copies held against the copies the next step needs, the
// summon or upgrade sign and the card's attention badge. A tap opens the
// card popup.
class HeroThumb : public CommonWithModel<ResourceId> {
 public:
  static constexpr engine::Vec2 kSize{184, 260};
  static constexpr const char* kAnchorPrefix = "cards.";
  static constexpr const char* kLockedKey = "units.thumblocked";
  static constexpr engine::Rgba kInDeckColor{0.7f, 0.7f, 0, 1};
  static constexpr engine::Rgba kOutOfDeckColor{0.5f, 0.5f, 0.5f, 1};
  // The pop of a card that just went into a deck.
  static constexpr float kPopSeconds = 0.4f;
  static constexpr float kPopScale = 0.4f;
  static constexpr float kPopDegrees = 5;

  engine::Weak<engine::Node> lockBlock;
  engine::Weak<engine::Node> levelBadge;
  engine::Weak<engine::Text> levelText;
  engine::Weak<engine::Image> bg;
  engine::Weak<engine::Image> frame;
  engine::Weak<engine::Image> avatar;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Image> partsFill;
  engine::Weak<engine::Text> partsText;
  engine::Weak<engine::Node> upgradeSign;
  engine::Weak<engine::Node> summonSign;
  engine::Weak<engine::Node> unlockedBlock;
  engine::Weak<engine::Node> lockedBlock;
  engine::Weak<engine::Node> upgradeLight;
  // What turns grey while the card is not owned.
  std::vector<engine::Weak<engine::Graphic>> grey;
  engine::Weak<engine::Node> leaderMark;
  engine::Weak<engine::Node> inDeckBlock;
  engine::Weak<engine::Node> inDeckMarker;
  engine::Weak<AttentionMark> attention;

  void Start() override;
  void Populate() override;
  using Common::Populate;
  // Opens the card popup.
  void Click();
  // Deck rows lay their cards out in a line, the lists do not.
  bool IsInDeck() const;
  // The bounce of a card that has just been put into a deck.
  void Pop();

  // A card under `parent`, showing `id`.
  static HeroThumb* Make(engine::Node* parent, ResourceId id);
};

}  // namespace drumfield
