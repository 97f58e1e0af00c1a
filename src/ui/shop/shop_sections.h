#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "src/economy/shop.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// The title line of one catalogue section: its translated title, and an
// entry list of its own that it keeps empty (the tiles go in rows beside it).
class ShopSectionThumb : public CommonWithModel<ShopSection> {
 public:
  static constexpr float kHeight = 110;

  engine::Weak<engine::Text> title;
  engine::Weak<engine::Node> entries;

  void Populate() override;
  using Common::Populate;

  // An empty title line under `parent`, sized for a vertical list.
  static ShopSectionThumb* Build(engine::Node* parent);
};

// The whole catalogue as one list, each section's title line and then its
// tiles in rows, under its own node; unlike the shop screen it scrolls to
// no section.
class ShopAllSections : public CommonWithModel<std::vector<ShopSection>> {
 public:
  // The title lines and rows go here.
  engine::Weak<engine::Node> list;

  void Populate() override;
  using Common::Populate;

  // The lines and rows of `sections`, appended to `content`; returns each
  // section's title line, in order.
  static std::vector<ShopSectionThumb*> Fill(engine::Node* content, const std::vector<ShopSection>& sections);
};

// The place of a special offer in a shop layout; it has no behaviour.
class SpecialOfferThumb : public Common {};

}  // namespace drumfield
