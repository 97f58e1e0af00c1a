/*
 * Drives Animator through small hand-built controllers and checks the state it reports and what it
 * writes to the scene. The chest test calls Advance itself and reads a child node's rotation; the
 * unit test goes through Application::Step and reads the SpriteRenderer's current sprite. The last
 * test leaves the controller out. The time steps are chosen against the clip lengths, so changing
 * a length means reworking the steps after it.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Condition = AnimatorController::Condition;

class AnimatorTest : public ::testing::Test {};

// A chest whose lid swings open on "open" and stays open.
std::shared_ptr<AnimatorController> ChestController() {
  auto c = std::make_shared<AnimatorController>();
  c->defaultState = "closed";
  c->triggers = {"open"};
  AnimationClip closed;
  // Only the last list has keys, and it drives the lid's localRotationZ. The track finds its
  // target by the child's name, so the node in the test must be called "lid" too.
  closed.tracks.push_back({"lid", {}, {}, {{0, 0.0f}}});
  AnimationClip opening;
  opening.length = 0.5f;
  opening.tracks.push_back({"lid", {}, {}, {{0, 0.0f}, {0.5f, 90.0f}}});
  AnimationClip open;
  open.tracks.push_back({"lid", {}, {}, {{0, 90.0f}}});
  c->states["closed"] = {closed};
  c->states["opening"] = {opening};
  c->states["open"] = {open};
  c->transitions.push_back({"closed", "opening", {{Condition::Kind::Trigger, "open"}}});
  // No condition, only an exit at the end of the clip: "opening" is left once its 0.5 seconds have
  // played.
  c->transitions.push_back({"opening", "open", {}, true, 1});
  return c;
}

TEST_F(AnimatorTest, ChestLidOpensOnItsTriggerAndStaysOpen) {
  Node* chest = Node::Create("chest");
  Node* lid = Node::Create("lid", chest);
  auto* animator = chest->AddBehaviour<Animator>();
  animator->controller = ChestController();
  animator->Advance(1);
  EXPECT_EQ(animator->currentState(), "closed");
  animator->SetTrigger("open");
  // A zero step is enough to take a triggered transition, and leaves the new clip at its start for
  // the sums below.
  animator->Advance(0);
  EXPECT_EQ(animator->currentState(), "opening");
  animator->Advance(0.25f);
  // Halfway through the 0.5 second clip, so halfway from 0 to 90.
  EXPECT_NEAR(lid->transform.localRotationZ, 45, 1e-3f);
  // 0.25 + 0.3 = 0.55 passes the clip's end at 0.5.
  animator->Advance(0.3f);
  EXPECT_EQ(animator->currentState(), "open");
  EXPECT_FLOAT_EQ(lid->transform.localRotationZ, 90);
  animator->SetTrigger("open");  // no transition uses it from "open": it waits
  animator->Advance(1);
  EXPECT_EQ(animator->currentState(), "open");
}

TEST_F(AnimatorTest, DiggedTriggerPlaysSpriteFramesFromAnyStateThenReturns) {
  // The 1 by 1 texture is a placeholder; the tests tell frames apart by name.
  auto frame = [](const char* name) { return Sprite::FromTexture(std::make_shared<Texture>(1, 1), name); };
  auto c = std::make_shared<AnimatorController>();
  c->defaultState = "idle";
  c->triggers = {"digged"};
  c->floats = {{"speed", 0}};
  AnimationClip idle;
  idle.loop = true;
  idle.frames = {frame("idle0"), frame("idle1")};
  AnimationClip walk;
  walk.loop = true;
  walk.frames = {frame("walk0")};
  AnimationClip digged;
  digged.length = 0.3f;
  digged.frames = {frame("dig0"), frame("dig1"), frame("dig2")};
  c->states = {{"idle", {idle}}, {"walk", {walk}}, {"digged", {digged}}};
  // An empty source state matches whichever state is current, so "digged" can interrupt walking as
  // well as idling.
  c->transitions = {
      {"", "digged", {{Condition::Kind::Trigger, "digged"}}},
      {"idle", "walk", {{Condition::Kind::Greater, "speed", 0.1f}}},
      {"walk", "idle", {{Condition::Kind::Less, "speed", 0.1f}}},
      {"digged", "idle", {}, true, 1},
  };
  Node* unit = Node::Create("unit");
  auto* sr = unit->AddBehaviour<SpriteRenderer>();
  auto* animator = unit->AddBehaviour<Animator>();
  animator->controller = c;
  Application::Step(0.6f);  // Start, then half of the idle loop
  EXPECT_EQ(sr->sprite->name, "idle1");
  animator->SetFloat("speed", 1);
  Application::Step(0.01f);
  EXPECT_EQ(animator->currentState(), "walk");
  EXPECT_EQ(sr->sprite->name, "walk0");
  animator->SetTrigger("digged");
  animator->SetTrigger("unknown");  // not a parameter: ignored
  Application::Step(0.01f);
  EXPECT_EQ(animator->currentState(), "digged");
  EXPECT_EQ(sr->sprite->name, "dig0");
  // Three frames over 0.3 seconds last 0.1 each, so 0.15 lands in the second, whether or not the
  // 0.01 before it counts.
  Application::Step(0.15f);
  EXPECT_EQ(sr->sprite->name, "dig1");
  // 0.15 + 0.2 = 0.35 is past the clip's 0.3, and both transitions, to idle and on to walk, happen
  // within this one step.
  Application::Step(0.2f);
  EXPECT_EQ(animator->currentState(), "walk");  // back to idle, and speed still sends it walking
  EXPECT_FALSE(animator->HasParameter("unknown"));
  EXPECT_TRUE(animator->HasParameter("digged"));
}

TEST_F(AnimatorTest, WithoutAControllerNothingHappens) {
  auto* animator = Node::Create("x")->AddBehaviour<Animator>();
  animator->SetTrigger("open");
  animator->SetFloat("f", 1);
  animator->Play("any");
  Application::Step(0.1f);
  EXPECT_EQ(animator->currentState(), "");
  // The 1 set above is not kept, as there is no controller to declare "f".
  EXPECT_EQ(animator->GetFloat("f"), 0);
}

}  // namespace
}  // namespace engine
