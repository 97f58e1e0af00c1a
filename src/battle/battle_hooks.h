#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/battle_setup.h"
#include "src/battle/unit_enums.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"

// What the battle is handed by, and tells, the game around it: the battle
// to lay out, the player's balances it pays into, how a fight ended, and the
// screens that stop its clock. The scene builder fills these from the
// campaign, the cards and the screens; the battle itself knows none of them.

namespace drumfield {

struct BattleLog;
class UnitData;
struct WorldEvent;

// How a fight ended, as the battle sees it. A fallen leader may be revived
// only while a rewarded advertisement is ready to pay for it.
enum class BattleResult {
  Won,
  Lost,
  LostRevivable,
};

// The player's balances as a battle changes them. Without one (a battle with
// no scene) nothing is paid.
class BattleEconomy {
 public:
  virtual ~BattleEconomy() = default;

  // A battle begins: no battle points yet, the mana balance at `mana`.
  virtual void StartBattle(double mana) = 0;
  // An enemy has been killed and is worth `reward`; where the picked-up
  // amount is shown flying from is the view side's business.
  virtual void PayKill(const UnitData& killed, const HashTable<ResourceId, double>& reward) = 0;
};

// The text and colour of the floating number a health change shows.
struct FloatingNumber {
  std::string text;
  engine::Rgba color;
};

// Where the battle's pieces owned by other scene behaviours join the battle
// controller; the scene builder connects them. Each may stay empty.
struct BattleHooks {
  // The battle to lay out, asked for once the game has started (the records
  // it comes from are loaded by then). Without one the field is bare and the
  // HumanLeader stands alone.
  std::function<BattleSetup()> setup;
  // Told how the fight ended, once each time it is decided or the leader
  // falls, and by the development win key (the scene shows the result
  // there, which covers the battle).
  std::function<void(BattleResult result)> reportResult;
  // Told the battle's log when its result is reported and when the battle
  // scene ends, so the battle just played can be kept and played again.
  std::function<void(const BattleLog& log)> keepLog;
  // Whether a rewarded advertisement is ready: a fallen leader is then revivable.
  std::function<bool()> rewardedAdReady;
  // Whether a popup covers the battle, and whether an advertisement is up:
  // while either is, time stands still (no mana, no cooldowns, no units,
  // no decisions).
  std::function<bool()> popupOpen;
  std::function<bool()> adShowing;
  // Whether the tutorial's focus overlay is up: the units then stand still.
  std::function<bool()> focusShown;
  // Shows a floating number rising from a cell (the floating-number pool).
  std::function<void(const FloatingNumber& number, engine::Int2 cell)> showFloatingNumber;
  // Flies a projectile's picture (the projectile pool); the battle lands the hit itself.
  std::function<void(const WorldEvent& attack, BulletType type)> sendBullet;
  // Redraws the battle HUD: every frame no popup is open, and after a revive.
  std::function<void()> refreshHud;
};

}  // namespace drumfield
