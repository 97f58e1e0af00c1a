#pragma once
// A battle without a scene for the simulation tests: a headless host whose
// views record what the units asked of them, and a fresh state of the
// process-wide search, random stream and profile for every test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/battle/battle_hooks.h"
#include "src/battle/headless_battle_host.h"
#include "src/battle/location_data.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/battle/unit_view.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield::testing {

// A plain blow of `damage` at `target`, as a melee attack sends it.
inline WorldEvent Hit(UnitData& target, double damage) {
  WorldEvent ev;
  ev.target = &target;
  ev.location = target.location;
  ev.stats.Set(StatId::Damage, damage);
  return ev;
}

class RecordingView : public NullUnitView {
 public:
  void Flash() override { ++flashes; }
  void HealthChanged(double amount) override { healthChanges.push_back(amount); }
  void Die() override { ++deaths; }
  bool HasAnimator() const override { return true; }
  void SetTrigger(const std::string& trigger) override { triggers.push_back(trigger); }
  void SetState(UnitState viewState, float viewWorkLeft) override {
    state = viewState;
    workLeft = viewWorkLeft;
    ++stateWrites;
  }
  // Drawn at its cell unless a test moves it elsewhere.
  engine::Vec3 GetPosition() const override { return drawnAt ? *drawnAt : NullUnitView::GetPosition(); }

  int flashes = 0;
  int deaths = 0;
  int stateWrites = 0;
  std::vector<double> healthChanges;
  std::vector<std::string> triggers;
  UnitState state = UnitState::None;
  float workLeft = -1;
  std::optional<engine::Vec3> drawnAt;
};

class RecordingHost : public HeadlessBattleHost {
 public:
  UnitView* SpawnUnitView() override {
    if (!withViews) return nullptr;
    views.push_back(std::make_unique<RecordingView>());
    return views.back().get();
  }
  bool withViews = true;
  std::vector<std::unique_ptr<RecordingView>> views;
};

// Records what the battle pays: each kill's unit and reward.
class RecordingEconomy : public BattleEconomy {
 public:
  struct Kill {
    const UnitData* unit;
    HashTable<ResourceId, double> reward;
  };
  void StartBattle(double mana) override { startMana.push_back(mana); }
  void PayKill(const UnitData& killed, const HashTable<ResourceId, double>& reward) override {
    kills.push_back({&killed, reward});
  }
  std::vector<double> startMana;
  std::vector<Kill> kills;
};

class SimulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    location.pathFinder.Initialize(-4, -20, BattleHost::kFieldWidth, 60);
    engine::Random::Seed(20261229);
    host.recordSounds = true;
    location.Restore();
    location.economy = &economy;
    engine::PlatformLog::SetSink([this](engine::PlatformLog::Level, const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    engine::PlatformLog::SetSink({});
  }

  UnitData& Place(ResourceId oid, engine::Int2 cell, int team, int level = 1) {
    return location.Spawn(cell, oid, level, team, {0, team == kPlayerTeam ? 1 : -1});
  }
  static RecordingView& ViewOf(const UnitData& unit) { return *static_cast<RecordingView*>(unit.avatar); }
  bool Logged(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }

  RecordingHost host;
  RecordingEconomy economy;
  LocationData location{host};
  std::vector<std::string> logs;
};

}  // namespace drumfield::testing
