#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The cards section: the unit deck and the spell deck on top, then every
// unit and every spell in three groups (owned, waiting to be summoned,
// locked), a group's heading hidden while it is empty.
class HeroesMenu : public Common {
 public:
  static constexpr float kHeadingHeight = 70;

  engine::Weak<engine::Node> heroList;
  engine::Weak<engine::Node> heroDeck;
  engine::Weak<engine::Node> spellList;
  engine::Weak<engine::Node> spellDeck;

  void Awake() override;
  void Populate() override;
  using Common::Populate;

  // Turns the section screen `body` into the cards screen.
  static HeroesMenu* Build(engine::Node* body);

  // Shared by the two card screens: a group heading under `list`.
  static engine::Node* AddHeading(engine::Node* list, const std::string& key);
  static void ClearList(engine::Node* list);
};

}  // namespace drumfield
