#pragma once
#include <optional>

#include "src/economy/resource_id.h"
#include "src/framework/core/enum_names.h"

namespace drumfield {

// The lobby's sections, one per bottom-bar button.
DRUMFIELD_ENUM_CLASS(MenuSection, int, None, Shop, Cards, Battle, Spells, Rewards)

// The data of "BottomMenu": the section to show and, optionally, where its
// screen should scroll to (the shop's gold packs, say).
struct MenuSectionOpening {
  MenuSection section = MenuSection::None;
  std::optional<ResourceId> anchorEntity;
};

}  // namespace drumfield
