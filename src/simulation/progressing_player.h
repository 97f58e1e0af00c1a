#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "src/battle/world_id.h"
#include "src/economy/resource_id.h"
#include "src/simulation/simulated_battle.h"

namespace drumfield {

struct WorldCellData;
struct WorldData;

// What one victory paid, everything counted: the cell's reward, the chests
// in it opened, and the glory path's rewards its glory reached.
struct VictoryIncome {
  double gold = 0;
  double gems = 0;
  int chests = 0;
};

// A player who wins the campaign's cells one after another and, between two
// battles, does on the card screens what a simple player would: summons a
// new card as soon as it is affordable, keeps in the deck the cards worth
// most for their mana, and spends the rest of the gold on the deck's
// cheapest upgrade first, again and again.
//
// It plays on the game's own economy, over a profile of its own: a victory
// is committed as the result screen commits it (the cell conquered, the
// reward paid, its chests opened by the chest module with contents drawn
// from the player's seed), the glory path's rewards are claimed as they come
// within reach, worlds open when the one before is done, and summons and
// upgrades are the units progression's own steps. While it lives it holds
// the process's profile document: one player at a time, on one thread.
class ProgressingPlayer {
 public:
  explicit ProgressingPlayer(uint64_t seed);
  ~ProgressingPlayer();
  ProgressingPlayer(const ProgressingPlayer&) = delete;
  ProgressingPlayer& operator=(const ProgressingPlayer&) = delete;

  // Goes to `world` as the world list does, and counts its cells as its map
  // would. False when the world is not open to this player yet; it is
  // entered all the same, so its cells can still be measured.
  bool Enter(const WorldData& world);
  // Wins `cell` of the world entered last, takes everything the victory
  // pays, then visits the card screens.
  VictoryIncome Win(const WorldCellData& cell);
  // One visit to the card screens: summons, the deck, upgrades.
  void VisitCardScreens();

  // The decks and levels the player would bring to its next battle.
  SimulatedDeck Deck() const;
  double Balance(ResourceId id) const;
  int Victories() const { return victories_; }

 private:
  void ClaimGloryRewards();
  void SummonAffordableCards();
  // Puts the best leader first and the units worth most for their mana after it.
  void ChooseDecks();
  // The deck's card with the cheapest upgrade that is affordable now.
  std::optional<ResourceId> CheapestAffordableUpgrade() const;

  uint64_t seed_;
  int victories_ = 0;
  WorldId world_ = WorldId::None;
};

}  // namespace drumfield
