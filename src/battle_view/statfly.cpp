/*
 * Moves and fades one floating number. Initialize has to come first, as it places the node and
 * sets the starting colour; UpdateTime then changes both by elapsed time and finally hands the
 * entity back to its StatflySystem.
 */
#include "src/battle_view/statfly.h"

#include "engine/render/text_renderer.h"
#include "engine/scene/node.h"
#include "src/battle/grid_space.h"
#include "src/battle_view/statfly_system.h"
#include "src/battle_view/world.h"
#include "src/framework/behaviours/node_utils.h"

namespace drumfield {

void Statfly::Initialize() {
  if (!text) text = node()->GetBehaviourInChildren<engine::TextRenderer>(true);
  const engine::Vec2 cell{float(Data.position.x), float(Data.position.y)};
  node()->SetWorldPosition(GridSpace::FloatCellToWorld(cell) + kCellOffset);
  tempColor = Data.color;
  // The fade starts from zero, so the alpha given in the record's colour has no effect.
  tempColor.a = 0;
  if (text) text->text = Data.text;
  Show();
}

void Statfly::UpdateTime(float deltaTime) {
  Data.time += deltaTime;
  if (Data.time < kRiseSeconds) {
    node()->transform.localPosition += direction * (deltaTime * kRiseSpeedFactor);
    // Half a second at 3 per second brings alpha to about 1.5, so full opacity is reached after a
    // third of a second.
    tempColor.a += kFadeInPerSecond * deltaTime;
  } else {
    tempColor.a -= kFadeOutPerSecond * deltaTime;
    if (Data.time > kLifetime) {
      if (auto* system = Utils::GetParent<StatflySystem>(node())) system->Dismiss(this);
    }
  }
  Show();
}

void Statfly::Show() {
  if (text) text->color = tempColor;
}

}  // namespace drumfield
