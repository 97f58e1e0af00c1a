#pragma once
#include "engine/core/math.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

// Where a picked-up amount starts its flight to the resource bar.
// UI: from a place in the interface (a reward popup)
// World: from a point in the battle world (a killed enemy)
DRUMFIELD_ENUM_CLASS(PickResourceType, int32_t, UI, World)

// Payload of the pick message: one resource that was just credited.
struct PickResource {
  ResourceId entity = ResourceId::None;
  double value = 0;
  engine::Vec3 position;
  PickResourceType type = PickResourceType::UI;
};

// Tokens of messages that the balances publish but whose listeners own them:
// the resource bar (pick flights) and the lobby (global redraw). Those classes
// take a copy of the token (`static inline const MessageKey
// MSG_PICK_RESOURCES = RewardMessages::MSG_PICK_RESOURCES;`), which keeps
// its identity.
struct RewardMessages {
  // Data: a PickResource.
  static inline const MessageKey MSG_PICK_RESOURCES = MessageKey::Token();
  // No data: everything that shows balances or ownership redraws.
  static inline const MessageKey MSG_GLOBAL_UPDATE = MessageKey::Token();
};

}  // namespace drumfield
