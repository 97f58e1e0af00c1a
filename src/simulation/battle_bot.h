#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/math.h"
#include "src/economy/resource_id.h"
#include "src/tutorial/battle_lessons.h"

namespace drumfield {

class SimulatedBattle;

// `Tutorial` plays the first battle as a new player who does only what the
// hints ask: each drag as soon as its hint would show, on the cell the hint
// points at, the nudge of full mana left unspent, and nothing else; the
// battle is told of each lesson it was shown.
enum class BotKind { Greedy, Random, Idle, Tutorial };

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

  // The tutorial bot's hinted drags so far: Peasant, Archer, MeteorFall, LionShield.
  int hintsFollowed() const { return hintsFollowed_; }
  // The lessons whose hints it has been shown so far.
  int lessonsAsked() const { return int(asked_.size()); }

  // Whether the bot is shown the tutorial's hints, so its battle waits for their lessons.
  static bool IsShownHints(BotKind kind) { return kind == BotKind::Tutorial; }
  static std::optional<BotKind> Parse(std::string_view name);
  static const char* Name(BotKind kind);

 private:
  void PlayGreedy(SimulatedBattle& battle);
  void PlayRandom(SimulatedBattle& battle);
  void PlayTutorial(SimulatedBattle& battle);
  // Plays `card` at `cell` as a hinted drag; true when it was played.
  bool PlayHinted(SimulatedBattle& battle, ResourceId card, std::optional<engine::Int2> cell);
  uint64_t NextBits();
  int NextInt(int min, int maxInclusive);

  BotKind kind_;
  uint64_t state_;
  float untilDecision_ = 0;
  // The hints the tutorial bot has been shown and followed, and when the last one went away.
  std::set<Lesson> asked_;
  int hintsFollowed_ = 0;
  bool explainedKill_ = false;
  float lastHintAt_ = 0;
  // When the last card was played, for the nudge of unspent mana.
  int playsSeen_ = 0;
  float lastPlayAt_ = 0;
};

}  // namespace drumfield
