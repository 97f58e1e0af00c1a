/*
 * Checks helpers that list, find, switch on and remove nodes. The fixture builds a container with
 * children a, b and c, of which a and c carry a Marker, so the typed calls give other results than
 * the untyped ones. Removal comes in two forms: one shows only after a frame has run, the other at
 * once.
 */
#include "src/framework/behaviours/node_utils.h"

#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

using engine::Node;

// Has no behaviour of its own; it only gives the typed helpers something to select by.
class Marker : public engine::Behaviour {};

class NodeUtilsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    list = Node::Create("list");
    for (const char* name : {"a", "b", "c"}) Node::Create(name, list);
    list->GetChild(0)->AddBehaviour<Marker>();
    list->GetChild(2)->AddBehaviour<Marker>();
  }
  std::vector<std::string> Names(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (Node* n : nodes) names.push_back(n->name());
    return names;
  }
  Node* list = nullptr;
};

TEST_F(NodeUtilsTest, ChildrenComeLastFirst) {
  EXPECT_EQ(Names(Utils::GetChildren(list)), (std::vector<std::string>{"c", "b", "a"}));
  const auto markers = Utils::GetChildren<Marker>(list);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->node()->name(), "c");
  // Child b has no marker above it yet, and the ones on its siblings do not count. Once the
  // container carries a Marker, the same call finds it.
  EXPECT_EQ(Utils::GetParent<Marker>(list->GetChild(1)), nullptr);
  list->AddBehaviour<Marker>();
  EXPECT_EQ(Utils::GetParent<Marker>(list->GetChild(1)), list->GetBehaviour<Marker>());
}

TEST_F(NodeUtilsTest, FindObjectsIncludesInactiveNodes) {
  // A second b outside the list, switched off: it must be found as well, while FindObject below
  // still returns the active one in the list.
  Node::Create("b")->SetActive(false);
  const auto found = Utils::FindObjects("b");
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(Utils::FindObject("b"), list->GetChild(1));
  EXPECT_EQ(Utils::FindObject("nowhere"), nullptr);
}

TEST_F(NodeUtilsTest, EnableOnlySome) {
  Utils::EnableOnlyFirstChildren(list, 2);
  EXPECT_TRUE(list->GetChild(0)->activeSelf());
  EXPECT_TRUE(list->GetChild(1)->activeSelf());
  EXPECT_FALSE(list->GetChild(2)->activeSelf());
  // The capital C matches node c, so case is ignored. The call also switches c back on after the
  // line above it had turned it off.
  Utils::EnableOnlyWithName(list, "C");
  EXPECT_FALSE(list->GetChild(0)->activeSelf());
  EXPECT_TRUE(list->GetChild(2)->activeSelf());
}

TEST_F(NodeUtilsTest, RemoveChildrenTakesEffectAtTheEndOfTheFrame) {
  Node* keep = list->GetChild(1);
  Utils::RemoveChildrenExcept(list, {keep});
  // All three are still attached here: code that counts or walks the children in the same frame
  // sees the removed ones too.
  EXPECT_EQ(list->ChildCount(), 3u);
  Frames(1);
  ASSERT_EQ(list->ChildCount(), 1u);
  EXPECT_EQ(list->GetChild(0), keep);
  Utils::RemoveChildren(list);
  Frames(1);
  EXPECT_EQ(list->ChildCount(), 0u);
}

TEST_F(NodeUtilsTest, RemoveChildrenImmediateEmptiesTheContainerAtOnce) {
  // The typed form takes away only the children with a Marker, a and c, and leaves b.
  Utils::RemoveChildrenImmediate<Marker>(list);
  ASSERT_EQ(list->ChildCount(), 1u);
  EXPECT_EQ(list->GetChild(0)->name(), "b");
  Utils::RemoveChildrenImmediate(list);
  EXPECT_EQ(list->ChildCount(), 0u);
  // This node joins after the removal but before the frame ends, and it must not be swept away
  // with the old ones.
  Node::Create("fresh", list);  // a list refilled in the same frame
  Frames(1);
  EXPECT_EQ(Names(Utils::GetChildren(list)), std::vector<std::string>{"fresh"});
  EXPECT_TRUE(Utils::FindObjects("a").empty());
}

}  // namespace
}  // namespace drumfield
