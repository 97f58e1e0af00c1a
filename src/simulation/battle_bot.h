#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace drumfield {

class SimulatedBattle;

enum class BotKind { Greedy, Random, Idle };

// A player for simulated battles. It sees what a player sees (the hand, the
// mana, the units on the field) and plays through the battle's hand, so it
// is held to the same rules. Its own choices draw from its own seed, apart
// from the battle's.
class BattleBot {
 public:
  // A player looks at the field and plays a card about four times a second.
  static constexpr float kDecisionSeconds = 0.25f;
  // Spells reach this many rows past the front: the part of the field on screen.
  static constexpr int kSpellReachRows = 8;

  BattleBot(BotKind kind, uint64_t seed);

  // Called every frame; decides when a decision is due.
  void Update(SimulatedBattle& battle);

  static std::optional<BotKind> Parse(std::string_view name);
  static const char* Name(BotKind kind);

 private:
  void PlayGreedy(SimulatedBattle& battle);
  void PlayRandom(SimulatedBattle& battle);
  uint64_t NextBits();
  int NextInt(int min, int maxInclusive);

  BotKind kind_;
  uint64_t state_;
  float untilDecision_ = 0;
};

}  // namespace drumfield
