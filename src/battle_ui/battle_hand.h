#pragma once

namespace engine {
class Node;
}

namespace drumfield {

// The player's hand at the bottom of the battle screen: the spell row above
// the unit row, and the popover that follows a dragged spell. `canvas` is the
// battle's screen-space canvas; the event system is made when missing.
void AddBattleHand(engine::Node* canvas);

// The drag's helpers in the battlefield: the world cursor, the drop marker
// with its cell highlights and the border along the front row. `worldNode`
// is the node the battle's world objects live under.
void AddBattleMarkers(engine::Node* worldNode);

}  // namespace drumfield
