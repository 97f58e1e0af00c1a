#pragma once
#include <string>
#include <vector>

#include "src/battle/enemy_spawn_info.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

// The battle to fight: the field, the enemies on it and the player's cards.
struct BattleSetup {
  // Field pieces picked at random, `totalPieces` of them one after another.
  std::vector<std::string> fieldPieces;
  int totalPieces = 0;
  std::vector<EnemySpawnInfo> enemies;
  // The deck's first card leads the battle; the other units make the hand.
  std::vector<ResourceId> deck;
  std::vector<ResourceId> spells;
  // The player's level of each card; a card without one plays at level 0.
  HashTable<ResourceId, int> levels;
  // The lessons (hints, by the names they are reported under) this battle
  // gives before it may end: until each has been asked for, its last enemy
  // attacker keeps its last point of health. Empty: nothing waits.
  std::vector<std::string> lastEnemyStandsUntil;

  int LevelOf(ResourceId card) const {
    const int* level = levels.Find(card);
    return level ? *level : 0;
  }
};

}  // namespace drumfield
