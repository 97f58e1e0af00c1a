/*
 * Checks the base behaviour's helpers: subscriptions tied to a node, the timed Tween, Repeat and
 * Delay, models passed between behaviours, and the lists and pools that reuse children. Tests
 * build nodes in the engine fixture's scene, move time with Frames and RunFor, then look at the
 * recorded values and at whether the returned result has resolved. List and pool tests create
 * children through templates, and freed children are kept by class for the next request.
 * Node::Destroy takes effect with the frame, so a test runs one before it looks at the result.
 */
#include "src/framework/behaviours/common.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/scene/templates.h"
#include "src/framework/behaviours/common_list.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/framework/modules/game.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

using drumfield::Common;
using drumfield::CommonList;
using drumfield::MessageKey;
using drumfield::ObjectPool;
using drumfield::Rx;
using engine::Node;

namespace {

class CommonTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    testing_support::UseGame({});
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
  }
  // The node owns the behaviour, so the returned pointer is good only until that node is
  // destroyed.
  Common* MakeCommon(const char* name = "c") { return Node::Create(name)->AddBehaviour<Common>(); }
};

// Copies its model into shown on each redraw, so that a test can see which model was drawn last. A
// row without a model shows "(none)".
struct Row : drumfield::CommonWithModel<std::string> {
  std::string shown;
  void Populate() override { shown = model() ? *model() : "(none)"; }
};
// Takes the same model type as Row, so only the class tells the two apart when a list looks for a
// free child.
struct Header : drumfield::CommonWithModel<std::string> {};

// The type given last has to name the behaviour that the factory adds: lists file their free
// children under it, as free[typeid(Row)] shows below.
engine::ObjectTemplate RowTemplate() {
  return engine::Templates::Make(
      "Row", [](Node* parent) {
        Node* n = Node::Create("row", parent);
        n->AddBehaviour<Row>();
        return n;
      },
      &typeid(Row));
}
engine::ObjectTemplate HeaderTemplate() {
  return engine::Templates::Make(
      "Header", [](Node* parent) {
        Node* n = Node::Create("header", parent);
        n->AddBehaviour<Header>();
        return n;
      },
      &typeid(Header));
}

}  // namespace

TEST_F(CommonTest, SubscriptionsEndWithTheNode) {
  Common* c = MakeCommon();
  int calls = 0;
  c->Subscribe(MessageKey("one"), [&](const std::any&) { ++calls; });
  c->Subscribe(MessageKey("two"), [&](const std::any&) { ++calls; });
  Rx::Publish("one");
  Node::Destroy(c->node());
  // Lets the destruction take effect; the publishes after it must then find no listener.
  Frames(1);
  Rx::Publish("one");
  Rx::Publish("two");
  // The single call comes from the publish made before the node was destroyed.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Rx::ListenerCount("one"), 0u);
  EXPECT_EQ(Rx::ListenerCount("two"), 0u);
}

TEST_F(CommonTest, TweenStartsAtZeroEndsAtOneAndRisesWithTime) {
  Common* c = MakeCommon();
  std::vector<float> values;
  auto done = c->Tween([&](float v) { values.push_back(v); }, 0.5f);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0], 0.0f) << "the first value comes within the call";
  RunFor(0.6f, 0.05f);
  EXPECT_TRUE(done.IsResolved());
  EXPECT_EQ(values.back(), 1.0f);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  // Each 0.05 s frame adds 0.05 / 0.5 = 0.1, so index 5 should be near 0.5. The margin of 0.11
  // lets the tween be one frame early or late.
  EXPECT_NEAR(values[5], 0.5f, 0.11f) << "linear in game time";
}

TEST_F(CommonTest, ATweenWhoseUpdateFailsStillResolvesWithoutTheFinalValue) {
  Common* c = MakeCommon();
  std::vector<float> values;
  // The very first call, made within Tween itself with value 0, throws. The exception does not
  // reach the caller, no further updates come, and the result still resolves, so code waiting on
  // it is not stuck.
  auto done = c->Tween(
      [&](float v) {
        values.push_back(v);
        throw std::runtime_error("bad update");
      },
      0.2f);
  RunFor(0.5f);
  EXPECT_TRUE(done.IsResolved());
  EXPECT_EQ(values, std::vector<float>{0.0f});
}

TEST_F(CommonTest, ATweenOnTheRootOutlivesItsCaller) {
  // The tween runs on the game's root, which has to exist first. That is why destroying the
  // caller's node below does not stop it.
  drumfield::Game::Init();
  Common* c = MakeCommon();
  float last = -1;
  auto done = c->Tween([&](float v) { last = v; }, 0.3f);
  Node::Destroy(c->node());
  RunFor(0.5f);
  EXPECT_TRUE(done.IsResolved());
  EXPECT_EQ(last, 1.0f);
}

TEST_F(CommonTest, RepeatCallsStepTimesPlusOne) {
  struct Case {
    float duration, step;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {1.0f, 0.25f, {0, 1, 2, 3, 4}},
      {0.2f, 0.25f, {0}},
      {0.0f, 0.25f, {0}},
  };
  for (const auto& k : cases) {
    Common* c = MakeCommon();
    std::vector<int> calls;
    std::vector<float> at;
    auto done = c->Repeat(
        [&](int x) {
          calls.push_back(x);
          at.push_back(engine::Time::time());
        },
        k.duration, k.step);
    // Read after Repeat has made its first call; no game time passes within the call, so this is
    // also the time of call 0.
    float start = engine::Time::time();
    if (k.expected.size() == 1) {
      EXPECT_TRUE(done.IsResolved()) << "no wait after the last call";
    }
    // The extra 0.3 s is longer than a step, so a call too many would show up in the list.
    RunFor(k.duration + 0.3f, 0.05f);
    EXPECT_EQ(calls, k.expected);
    EXPECT_TRUE(done.IsResolved());
    // Call i is due at i * step. It can come up to one 0.05 s frame off, and the last 0.001 covers
    // rounding.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i] - start, i * k.step, 0.051f);
    Node::Destroy(c->node());
    Frames(1);
  }
}

TEST_F(CommonTest, RepeatStopsSilentlyWithItsNode) {
  Common* c = MakeCommon();
  std::vector<int> calls;
  auto done = c->Repeat([&](int x) { calls.push_back(x); }, 1.0f, 0.25f);
  RunFor(0.3f, 0.05f);
  // Deactivating the node is enough to end the repeat. Call 0 came at once and call 1 at about
  // 0.25 s; the result stays pending, so code waiting on it does not go on.
  c->node()->SetActive(false);
  RunFor(1.0f, 0.05f);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  EXPECT_TRUE(done.IsPending());
}

TEST_F(CommonTest, DelayResolvesAfterGameTime) {
  Common* c = MakeCommon();
  auto d = c->Delay(0.5f);
  // The two runs bracket the delay: 0.45 s is too early, 0.55 s is past it.
  RunFor(0.45f, 0.05f);
  EXPECT_TRUE(d.IsPending());
  RunFor(0.1f, 0.05f);
  EXPECT_TRUE(d.IsResolved());
  auto zero = c->Delay(0);
  EXPECT_TRUE(zero.IsPending()) << "at least until the next frame";
  Frames(1);
  EXPECT_TRUE(zero.IsResolved());
}

TEST_F(CommonTest, PropagateReachesTakersOnTheSameNode) {
  Node* n = Node::Create("n");
  auto* row = n->AddBehaviour<Row>();
  auto* plain = n->AddBehaviour<Common>();
  // The value goes to behaviours on the same node whose model type fits, even though the sender is
  // a plain Common.
  plain->Propagate(std::any(std::string("hello")));
  EXPECT_EQ(row->shown, "hello");
  plain->Propagate(std::any(42));
  EXPECT_EQ(row->shown, "hello") << "another type redraws with the model it has";

  Node* lonely = Node::Create("lonely");
  auto* header = lonely->AddBehaviour<Header>();
  Node::Create("other")->AddBehaviour<Row>();
  header->node()->DestroyBehaviour(header);
  EXPECT_TRUE(errors.empty());
}

TEST_F(CommonTest, ModelOfTheWrongTypeIsTheCallersFault) {
  auto* row = Node::Create("n")->AddBehaviour<Row>();
  // No model yet gives a null pointer, which is not an error.
  EXPECT_EQ(row->model(), nullptr);
  // Storing accepts any type; the mismatch shows only when model() reads it as a string and
  // throws.
  row->SetModelObject(3);
  EXPECT_THROW(row->model(), std::runtime_error);
}

TEST_F(CommonTest, ListSyncReusesChildrenNewestLast) {
  Node* container = Node::Create("list");
  Node::Create("placeholder", container);
  auto* list = container->AddBehaviour<CommonList>();
  list->mainTemplate = RowTemplate();
  // Activation clears what was placed under the container beforehand; the frame after it lets the
  // removal take effect.
  list->Activate();
  Frames(1);
  EXPECT_EQ(container->ChildCount(), 0u) << "placeholders are wiped";

  list->Sync(std::vector<std::string>{"a", "b", "c", "d", "e"});
  EXPECT_EQ(container->ChildCount(), 5u);
  std::vector<engine::Weak<Node>> firstNodes;
  for (auto& c : container->children()) firstNodes.emplace_back(c.get());

  // All five rows are released first, then three are taken back for x, y and z. The other two stay
  // as inactive children, which is why the count is still 5.
  list->Sync(std::vector<std::string>{"x", "y", "z"});
  EXPECT_EQ(container->ChildCount(), 5u) << "reused, not rebuilt";
  int shown = 0;
  std::vector<std::string> order;
  for (auto& c : container->children()) {
    if (!c->activeSelf()) continue;
    ++shown;
    order.push_back(c->GetBehaviour<Row>()->shown);
  }
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "z"}));
  // Five rows less the three in use.
  EXPECT_EQ(list->free[typeid(Row)].size(), 2u);
  // Each reused child is moved to the end, so the visible order follows the list given and the
  // inactive rows come first.
  EXPECT_EQ(container->GetChild(4)->GetBehaviour<Row>()->shown, "z") << "reused children move last";
}

TEST_F(CommonTest, ChildrenOfAnotherClassKeepTheirOwnFreeList) {
  Node* container = Node::Create("list");
  auto* list = container->AddBehaviour<CommonList>();
  list->mainTemplate = RowTemplate();
  list->Activate();
  auto header = HeaderTemplate();
  list->Add(header, std::string("h"));
  list->Add(std::string("r"));
  // Frees both children without destroying them: the header goes to its own list and the row to
  // its own.
  list->Clear();
  list->Add(std::string("r2"));
  EXPECT_EQ(container->ChildCount(), 2u) << "the row came back from the row list";
  list->Add(header, std::string("h2"));
  EXPECT_EQ(container->ChildCount(), 2u);
  // A missing template is refused with an exception instead of falling back on mainTemplate.
  EXPECT_THROW(list->Add(nullptr, std::string("x")), std::runtime_error);
}

TEST_F(CommonTest, PoolReturnsTheSameChildAfterDismiss) {
  Node* n = Node::Create("pool");
  auto* pool = n->AddBehaviour<ObjectPool>();
  pool->objectTemplate = RowTemplate();
  Common* a = pool->Spawn(std::string("a"));
  EXPECT_EQ(static_cast<Row*>(a)->shown, "a");
  pool->Dismiss(a);
  EXPECT_FALSE(a->node()->activeSelf());
  // Spawning without a model is allowed and still takes the dismissed child, which is made active
  // again.
  Common* b = pool->Spawn();
  EXPECT_EQ(a, b);
  EXPECT_TRUE(b->node()->activeSelf());
  Common* c = pool->Spawn();
  EXPECT_NE(c, b) << "an empty free list builds a new one";
  // Dismisses both children still in use, b and c, so two become free and none stays busy.
  pool->DismissAll();
  EXPECT_EQ(pool->free.size(), 2u);
  EXPECT_TRUE(pool->busy.empty());
}

// A canvas point lands on the world point the main camera shows under it:
// the middle of the canvas on the middle of the view, a corner on the
// matching corner, whatever the canvas's scale.
TEST_F(CommonTest, CanvasToWorldFindsTheWorldPointTheCameraShowsThere) {
  engine::Node* eye = engine::Node::Create("Camera");
  eye->transform.localPosition = {3, -2, -10};
  auto* camera = eye->AddBehaviour<engine::Camera>();
  camera->orthographicSize = 8;
  engine::Node* root = engine::Node::Create("Canvas");
  auto* canvas = root->AddBehaviour<engine::Canvas>();
  canvas->matchWidthOrHeight = 0;
  // The size read below comes from the layout, so it has to be computed first.
  canvas->UpdateLayout();
  const engine::Vec2 size = canvas->size();
  ASSERT_GT(size.x, 0);
  const engine::Vec3 middle = Common::CanvasToWorld(*canvas, size * 0.5f);
  EXPECT_NEAR(middle.x, 3, 1e-3);
  EXPECT_NEAR(middle.y, -2, 1e-3);
  // Two routes must meet: canvas to world to screen through the camera, and canvas to screen
  // directly. The off-centre point, at 0.25 across and 0.9 up, would expose swapped or mirrored
  // axes.
  for (engine::Vec2 point : {engine::Vec2{0, 0}, size, engine::Vec2{size.x * 0.25f, size.y * 0.9f}}) {
    const engine::Vec3 seen = camera->WorldToScreenPoint(Common::CanvasToWorld(*canvas, point));
    const engine::Vec2 expected = canvas->CanvasToScreen(point);
    EXPECT_NEAR(seen.x, expected.x, 1e-2) << point.x << ", " << point.y;
    EXPECT_NEAR(seen.y, expected.y, 1e-2) << point.x << ", " << point.y;
  }
  // Taller by the camera's height: the top edge is 8 units above the middle.
  EXPECT_NEAR(Common::CanvasToWorld(*canvas, {size.x * 0.5f, size.y}).y, -2 + 8, 1e-3);
}

TEST(Randomize, KeepsEveryElementAndFollowsTheSeed) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  engine::Random::Seed(3);
  auto a = Common::Randomize(list);
  // The same seed has to give the same order, so nothing besides engine::Random may influence the
  // shuffle.
  engine::Random::Seed(3);
  auto b = Common::Randomize(list);
  EXPECT_EQ(a, b);
  // The source list is already ascending, so sorting the result must restore it exactly if no
  // element was lost or doubled.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, list);
}
