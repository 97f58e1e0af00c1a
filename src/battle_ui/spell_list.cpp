/*
 * Rebuilds the spell row from the deck when the behaviour starts; without a card template the row
 * stays empty.
 */
#include "src/battle_ui/spell_list.h"

#include <any>

#include "engine/scene/node.h"
#include "src/battle_ui/spawn_thumb.h"
#include "src/cards/units.h"
#include "src/framework/behaviours/node_utils.h"

namespace drumfield {

void SpellList::Start() {
  Utils::RemoveChildrenImmediate(node());
  if (!cardTemplate) return;
  // A copy, so populating a card can't change the deck under the loop.
  const std::vector<ResourceId> deck = Units::Data().spellDeck;
  for (ResourceId id : deck) {
    engine::Node* card = engine::Templates::Instantiate(cardTemplate, node());
    if (auto* thumb = card->GetBehaviour<SpawnThumb>()) thumb->Populate(std::any(id));
  }
}

}  // namespace drumfield
