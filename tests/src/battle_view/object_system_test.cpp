/*
 * Drives the entity pool through spawning, dismissal, reuse and per-frame updates, with a plain
 * int as the payload. Each Tick counts its initialisations and sums the time it is given, while
 * its onUpdate hook lets a test change the pool in the middle of a frame.
 */
#include "src/battle_view/object_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "src/battle_view/object_entity.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

struct Tick : ObjectEntity<int> {
  using ObjectEntity<int>::Initialize;
  // Runs on each spawn, reuse included, so an entity handed out twice reads 2.
  void Initialize() override { ++initialized; }
  void UpdateTime(float dt) override {
    seen += dt;
    if (onUpdate) onUpdate(this);
  }
  int initialized = 0;
  float seen = 0;
  std::function<void(Tick*)> onUpdate;
};

class TickSystem : public ObjectSystem<int> {};

class ObjectSystemTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    system = engine::Node::Create("ticks")->AddBehaviour<TickSystem>();
    system->entityTemplate = engine::Templates::Make("Tick", [](engine::Node* parent) {
      engine::Node* n = engine::Node::Create("tick", parent);
      n->AddBehaviour<Tick>();
      return n;
    });
  }
  // The cast relies on entityTemplate putting a Tick on its node, so tests that swap the template
  // call system->Spawn directly.
  Tick* Spawn(int value) { return static_cast<Tick*>(system->Spawn(value)); }
  TickSystem* system = nullptr;
};

TEST_F(ObjectSystemTest, NamesCountEntitiesCreatedSoFarSoReusedOnesMayShareANumber) {
  Tick* first = Spawn(10);
  Tick* second = Spawn(20);
  EXPECT_EQ(first->node()->name(), "Entity1");
  EXPECT_EQ(second->node()->name(), "Entity2");
  EXPECT_EQ(first->Data, 10);
  EXPECT_EQ(first->node()->parent(), system->node());

  system->Dismiss(first);
  EXPECT_FALSE(first->node()->activeSelf());
  Tick* reused = Spawn(30);
  EXPECT_EQ(reused, first);
  EXPECT_TRUE(reused->node()->activeSelf());
  EXPECT_EQ(reused->Data, 30);
  EXPECT_EQ(reused->initialized, 2);
  // The name is written anew on reuse from the creation count: two entities exist by now, so the
  // former Entity1 shares its name with the second.
  EXPECT_EQ(reused->node()->name(), "Entity2");
  EXPECT_EQ(system->Seq(), 2);
}

TEST_F(ObjectSystemTest, UpdatesBusyEntitiesOnRealTimeOnly) {
  Tick* busy = Spawn(1);
  Tick* dismissed = Spawn(2);
  system->Dismiss(dismissed);
  engine::Time::SetTimeScale(0);
  // Four frames of 0.25 s make the 1.0 s expected below, although the game clock stands still.
  Frames(4, 0.25f);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(busy->seen, 1.0f);
  EXPECT_EQ(dismissed->seen, 0);
}

// An entity that puts others back during the frame: each entity of the
// frame's snapshot that is still busy gets its step, dismissed ones do not,
// and DismissAll leaves the pool consistent.
TEST_F(ObjectSystemTest, EntitiesDismissedDuringTheFrameAreSkippedAndDismissAllEmptiesBusy) {
  Tick* a = Spawn(1);
  Tick* b = Spawn(2);
  Tick* c = Spawn(3);
  // The first entity steps before the second, so the second is gone before its turn and sees no
  // time, while the third still gets its 0.5 s.
  a->onUpdate = [&](Tick*) { system->Dismiss(b); };
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(a->seen, 0.5f);
  EXPECT_EQ(b->seen, 0);
  EXPECT_FLOAT_EQ(c->seen, 0.5f);
  system->DismissAll();
  system->Dismiss(a);  // twice: still one free copy
  EXPECT_EQ(system->BusyCount(), 0u);
  EXPECT_EQ(system->FreeCount(), 3u);
  // Three free copies serve the first three spawns and the fourth has to be created, taking Seq
  // from 3 to 4. Had the repeated Dismiss listed one copy twice, Seq would stay at 3 and two
  // spawns would share an entity.
  Spawn(4);
  Spawn(5);
  Spawn(6);
  Spawn(7);
  EXPECT_EQ(system->Seq(), 4);
}

TEST_F(ObjectSystemTest, MissingTemplateSpawnsNothingAndSaysSo) {
  system->entityTemplate = nullptr;
  EXPECT_EQ(system->Spawn(1), nullptr);
  EXPECT_TRUE(LoggedError("no entity template"));
  system->entityTemplate = engine::Templates::Make("Bare", [](engine::Node* parent) {
    return engine::Node::Create("bare", parent);
  });
  EXPECT_EQ(system->Spawn(1), nullptr);
  EXPECT_TRUE(LoggedError("builds no entity"));
  Frames(1);
  // Neither failed spawn may leave a node under the pool, not even the one the bare template did
  // build.
  EXPECT_EQ(system->node()->ChildCount(), 0u);
}

}  // namespace
}  // namespace drumfield
