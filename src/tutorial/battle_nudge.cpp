#include "src/tutorial/battle_nudge.h"

#include <algorithm>
#include <vector>

#include "src/battle/battle_core.h"
#include "src/battle/battle_services.h"
#include "src/battle/location_data.h"

namespace drumfield {

namespace {

std::vector<engine::Int2> CellsFor(const BattleCore& core, const BattleCard& card) {
  std::vector<engine::Int2> cells;
  const auto enemy = core.NearestToFront(kEnemyTeam);
  if (card.spell) {
    // Spells only while the fight is in sight: one that takes enemies goes on
    // the nearest, any other on the friend nearest the front.
    const int front = core.Location().battleFront;
    if (!enemy || enemy->y - front > BattleNudge::kSpellReachRows) return cells;
    cells.push_back(*enemy);
    if (auto friendCell = core.NearestToFront(kPlayerTeam)) cells.push_back(*friendCell);
    return cells;
  }
  if (enemy) cells.push_back(core.Aim(card.id, {enemy->x, core.Location().battleFront}));
  if (auto ahead = core.FreeCellAheadOfLeader()) cells.push_back(*ahead);
  return cells;
}

}  // namespace

bool BattleNudge::Due(const BattleCore& core, float idleSeconds) {
  return core.IsRunning() && core.GetMana() >= core.GetMaxMana() && idleSeconds >= kIdleSeconds;
}

std::optional<BattleNudge::Suggestion> BattleNudge::Suggest(const BattleCore& core) {
  std::vector<const BattleCard*> cards;
  for (const BattleCard& card : core.Hand())
    if (!core.Refusal(card.id)) cards.push_back(&card);
  // The cheapest first; among equals the hand's order.
  std::stable_sort(cards.begin(), cards.end(),
                   [](const BattleCard* a, const BattleCard* b) { return a->manaPrice < b->manaPrice; });
  for (const BattleCard* card : cards) {
    for (engine::Int2 cell : CellsFor(core, *card)) {
      if (!core.Refusal(card->id, cell)) return Suggestion{card->id, cell};
    }
  }
  return std::nullopt;
}

}  // namespace drumfield
