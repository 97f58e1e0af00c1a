#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

class TabGroup;

// One tab of a TabGroup: `active` shows while it is selected, `passive`
// while not, and the optional `body` (its page) with `active`.
class Tab : public Common {
 public:
  static constexpr const char* kDefaultSound = "scroll";
  static constexpr const char* kNoGroupError = "No tab group";

  engine::Weak<engine::Node> active;
  engine::Weak<engine::Node> passive;
  engine::Weak<engine::Node> body;
  engine::Weak<TabGroup> group;
  std::string sound = kDefaultSound;

  void Select(bool act);
  // Selects this tab in its group; throws "No tab group" outside any group.
  void Click();
};

}  // namespace drumfield
