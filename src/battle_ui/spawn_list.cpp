#include "src/battle_ui/spawn_list.h"

#include <any>

#include "engine/scene/node.h"
#include "src/battle_ui/spawn_thumb.h"
#include "src/cards/units.h"
#include "src/framework/behaviours/node_utils.h"

namespace drumfield {

void SpawnList::Start() {
  layout = GetBehaviour<engine::HorizontalLayoutGroup>();
  Utils::RemoveChildrenImmediate(node());
  if (!cardTemplate) return;
  UnitsData& cards = Units::Data();
  // A copy: populating a card must not be able to pull the deck from under the loop.
  const std::vector<ResourceId> deck = cards.deck;
  for (ResourceId id : deck) {
    if (cards.IsLeader(id)) continue;
    engine::Node* card = engine::Templates::Instantiate(cardTemplate, node());
    if (auto* thumb = card->GetBehaviour<SpawnThumb>()) thumb->Populate(std::any(id));
  }
}

}  // namespace drumfield
