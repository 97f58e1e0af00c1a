#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "src/battle/battle_services.h"
#include "src/battle/buff_data.h"
#include "src/battle/buff_id.h"
#include "src/battle/path_finder.h"
#include "src/battle/target_data.h"
#include "src/battle/unit_config.h"
#include "src/battle/unit_enums.h"
#include "src/battle/unit_state.h"
#include "src/battle/unit_view.h"
#include "src/battle/world_event.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

class LocationData;

// One live object of a battle: its stats and buffs, its cell, facing and
// path, and the small state machine driven by the round-robin's decisions
// and by the time step of every frame.
class UnitData : public BattleUnit {
 public:
  // Walking and attacking work per second, drawn when restored.
  static constexpr float kMinWalkSpeed = 1.8f;
  static constexpr float kMaxWalkSpeed = 2.0f;
  // A blow lands once the cycle's remaining work falls below this.
  static constexpr float kStrikeWorkLeft = 0.4f;
  // Upper end of the random animation clock a walk starts with.
  static constexpr float kMaxWalkStartTime = 12345.344f;
  static constexpr float kDamageSoundVolume = 0.3f;
  static constexpr int kDamageSoundVariants = 8;
  static inline const std::string kDamageSoundPrefix = "damage/bullet_impact_rock_0";
  static inline const std::string kDiggedTrigger = "digged";
  static inline const std::string kDescription = "UnitData";

  HashTable<StatId, double> configStats;
  std::set<UnitTag> tags;
  HashTable<StatId, double> patched;
  int id = -1;
  std::shared_ptr<const UnitConfig> Config;
  std::shared_ptr<PathList> path = std::make_shared<PathList>();
  engine::Int2 direction{0, 0};
  ResourceId resourceId = ResourceId::None;
  int level = 0;
  float time = 0;
  AnimationType animation = AnimationType::None;
  float walkSpeed = 0;
  UnitState state = UnitState::Idle;
  float workLeft = 0;
  TargetData targetData;
  LocationData* location = nullptr;
  UnitView* avatar = nullptr;
  HashTable<BuffId, std::shared_ptr<BuffData>> buffs;

  float WalkSpeed() const { return walkSpeed; }
  // Where the view draws the unit relative to its cell: sliding in from the cell it left.
  engine::Vec2 Offset() const;

  double GetStat(StatId stat) const;
  double GetMaxStat(StatId stat) const;
  bool IsAlive() const override;
  bool HasTag(UnitTag tag) const { return tags.contains(tag); }
  // The definition's tags; none before the unit is restored.
  bool ConfigHasTag(UnitTag tag) const { return Config && Config->HasTag(tag); }
  // A player unit whose definition is a leader: never removed from the battle.
  bool IsPlayerLeader() const;

  void RecalculateStats();
  // Binds the unit into `battle` (its definition, stats, speed, view, tags, id).
  void Restore(LocationData& battle);
  void TakeBuff(BuffId buffId, int buffLevel);
  void TakeBuff(std::shared_ptr<BuffData> buff);
  void RemoveBuff(BuffId buffId) override;
  bool Holds(BuffId buffId) const { return buffs.ContainsKey(buffId); }
  void SendEvent(WorldEvent& ev);
  void RecieveEvent(WorldEvent& ev) override;
  void Die();
  void UpdateThink();
  void UpdateTime(float delta);

 private:
  void StartAttack();
  void GoTo(bool attack);
  void StartWalk();
  void Warcry();
  void PlayOneOf(const std::vector<std::string>& sounds, float volume = 1);
  void Strike();
  bool AttackContinues() const;
  void RefreshView();

  bool warcryed_ = false;
  bool acted_ = false;
};

}  // namespace drumfield
