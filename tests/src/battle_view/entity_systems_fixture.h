/*
 * Registers two scenes, loads the one holding both pools and keeps pointers to those pools for the
 * tests to drive. Attack joins two TargetStubs into a WorldEvent ready to be sent, and a stub
 * stores what is delivered to it, so an empty received list means no hit was handed over. The
 * cached pointers belong to the scene loaded in SetUp: a test that changes scenes has to ask
 * Instance() again.
 */
#pragma once
// A scene with the battle's projectile and floating-number pools, the
// framework root that hosts their delays, and units that only record the
// hits they take.
#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "src/battle_view/battle_entity_templates.h"
#include "src/battle/battle_services.h"
#include "src/battle_view/bullet_system.h"
#include "src/battle_view/statfly_system.h"
#include "src/battle/world_event.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

namespace drumfield::testing {

class TargetStub : public BattleUnit {
 public:
  // position is inherited, so it is assigned in the body; an initialiser list takes only the
  // class's own members and bases.
  explicit TargetStub(engine::Int2 cell) { position = cell; }
  bool IsAlive() const override { return alive; }
  void RecieveEvent(WorldEvent& ev) override { received.push_back(ev); }
  void RemoveBuff(BuffId) override {}

  bool alive = true;
  std::vector<WorldEvent> received;
};

class EntitySystemsTest : public testing_support::EngineTest {
 protected:
  static constexpr const char* kBattleScene = "Scenes/entitybattle";
  static constexpr const char* kOtherScene = "Scenes/entityelsewhere";

  void SetUp() override {
    testing_support::UseGame({});
    EngineTest::SetUp();
    engine::SceneManager::Register(kBattleScene, [](engine::Scene&) {
      engine::Node* battle = engine::Node::Create("Battle");
      AddBulletSystem(battle);
      AddStatflySystem(battle);
    });
    engine::SceneManager::Register(kOtherScene, [](engine::Scene&) { engine::Node::Create("Elsewhere"); });
    // Registering only stores the builders. This load runs one, and the Instance() lookups below
    // rely on it.
    engine::SceneManager::LoadSceneNow(kBattleScene);
    Game::Init();
    bullets = BulletSystem::Instance();
    statflies = StatflySystem::Instance();
  }
  void TearDown() override {
    EngineTest::TearDown();
  }

  WorldEvent Attack(TargetStub& from, TargetStub& to, double damage = 5) {
    WorldEvent ev;
    ev.actor = &from;
    ev.target = &to;
    ev.stats[StatId::Damage] = damage;
    return ev;
  }

  static bool Near(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
    return engine::Vec3::Distance(a, b) <= tolerance;
  }

  BulletSystem* bullets = nullptr;
  StatflySystem* statflies = nullptr;
};

}  // namespace drumfield::testing
