#pragma once
#include <string>

#include "engine/core/math.h"
#include "src/economy/resource_id.h"

namespace engine {
class Node;
}

namespace drumfield {

class ResourceBar;

namespace RewardWidgets {

// A counter of `resource` under `parent`: icon, number on a plate, a slider
// when it has a maximum, and the shop's plus. Place it with its RectTransform.
ResourceBar* MakeResourceBar(engine::Node* parent, const std::string& name, ResourceId resource, engine::Vec2 size);
// The popups of this floor that reward screens open by name: "ChestPopup"
// and "NewResourcePopup", hidden, under `canvas`.
void AddRewardPopups(engine::Node* canvas);

}  // namespace RewardWidgets

}  // namespace drumfield
