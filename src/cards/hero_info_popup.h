#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/battle/unit_enums.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

struct HeroInfoPopupModel {
  std::vector<StatId> stats;
};

// What every stat of a card's kind means, one row per stat.
class HeroInfoPopup : public CommonWithModel<HeroInfoPopupModel> {
 public:
  static constexpr const char* kName = "HeroInfoPopup";

  engine::Weak<engine::Node> list;

  void Populate() override;
  using Common::Populate;

  static engine::Node* Build(engine::Node* canvas);
};

// One stat explained: its icon, name and a line with the bold parts coloured.
class StatInfo : public CommonWithModel<StatId> {
 public:
  // The rich text reads a colour with its "#".
  static constexpr const char* kBoldColor = "#3333ffff";

  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> text;

  void Populate() override;
  using Common::Populate;

  static StatInfo* Make(engine::Node* parent, StatId stat);
};

}  // namespace drumfield
