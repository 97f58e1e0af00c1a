/*
 * Drives node trees and scene changes through a simulated frame loop and checks what the engine
 * does at each step. A recording behaviour appends one letter per callback to a string, so a whole
 * lifecycle can be compared as text. Tests change the tree directly and then advance it with
 * Frames or RunFor, because destruction and LoadScene take effect only at the end of a frame.
 * Later tests cover lookup, reparenting, world transforms, scene loading with its listeners, and
 * node templates.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "support/engine_fixture.h"

using engine::Node;
using engine::SceneManager;

namespace {

class NodeTest : public testing_support::EngineTest {
 protected:
  // The scenes end in TearDown, while it is still here: their teardown writes to it.
  std::string log;
};

// Writes to a string it does not own, so that string must outlive the node the recorder sits on.
struct Recorder : engine::Behaviour {
  std::string* log;
  explicit Recorder(std::string* l) : log(l) {}
  void Awake() override { *log += "A"; }
  void OnEnable() override { *log += "E"; }
  void Start() override { *log += "S"; }
  void Update() override { *log += "U"; }
  void LateUpdate() override { *log += "L"; }
  void OnDisable() override { *log += "D"; }
  void OnDestroy() override { *log += "X"; }
};

}  // namespace

TEST_F(NodeTest, LifecycleRunsInOrder) {
  Node* n = Node::Create("n");
  n->AddBehaviour<Recorder>(&log);
  EXPECT_EQ(log, "AE");
  // The first frame adds S, U and L, the second only U and L.
  Frames(2);
  EXPECT_EQ(log, "AESULUL");
  n->SetActive(false);
  Frames(1);
  EXPECT_EQ(log, "AESULULD");
  n->SetActive(true);
  // Enabling again brings a second E but neither A nor S, which come once per behaviour.
  Frames(1);
  EXPECT_EQ(log, "AESULULDEUL") << "Start runs only once";
  Node::Destroy(n);
  EXPECT_EQ(log, "AESULULDEUL") << "destruction waits for the end of the frame";
  // A node marked for destruction still gets its last frame: U and L first, then D and X.
  Frames(1);
  EXPECT_EQ(log, "AESULULDEULULDX");
}

TEST_F(NodeTest, BehavioursOnAnInactiveNodeWakeWhenItIsActivated) {
  Node* parent = Node::Create("parent");
  parent->SetActive(false);
  Node* child = Node::Create("child", parent);
  child->AddBehaviour<Recorder>(&log);
  EXPECT_EQ(log, "");
  // activeSelf is the child's own flag and stays true; activeInHierarchy also takes the inactive
  // parent into account.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(log, "AE");
}

TEST_F(NodeTest, WeakReferencesNoticeDestructionAfterTheFrame) {
  Node* n = Node::Create("n");
  Node* child = Node::Create("child", n);
  engine::Weak<Node> weak(n), weakChild(child);
  Node::Destroy(n);
  EXPECT_TRUE(weak);
  Frames(1);
  EXPECT_FALSE(weak);
  EXPECT_FALSE(weakChild) << "children go with their parent";
  EXPECT_EQ(weak.Get(), nullptr);
}

TEST_F(NodeTest, DestroyAfterWaitsGameTime) {
  Node* n = Node::Create("n");
  engine::Weak<Node> weak(n);
  Node::DestroyAfter(n, 0.5f);
  // The two runs bracket the delay: 0.4 is short of 0.5, and 0.6 in all is past it.
  RunFor(0.4f);
  EXPECT_TRUE(weak);
  RunFor(0.2f);
  EXPECT_FALSE(weak);
}

TEST_F(NodeTest, DestroyingTwiceOrInsideOnDestroyIsSafe) {
  // Asks for another destruction while its own is under way. That request must be met in the same
  // frame, since the test runs only one. The pointer has no initial value and must be set before
  // the node goes.
  struct DestroysOther : engine::Behaviour {
    Node* other;
    void OnDestroy() override { Node::Destroy(other); }
  };
  Node* a = Node::Create("a");
  Node* b = Node::Create("b");
  a->AddBehaviour<DestroysOther>()->other = b;
  engine::Weak<Node> wb(b);
  Node::Destroy(a);
  Node::Destroy(a);
  Frames(1);
  EXPECT_FALSE(wb);
}

TEST_F(NodeTest, FindAndSiblingOrder) {
  Node* root = Node::Create("root");
  Node* a = Node::Create("a", root);
  Node* b = Node::Create("b", root);
  Node* deep = Node::Create("deep", b);
  // Find searches by name at any depth, while FindChild follows a path from the node itself, so a
  // bare "deep" does not reach the grandchild.
  EXPECT_EQ(root->Find("deep"), deep);
  EXPECT_EQ(root->FindChild("b/deep"), deep);
  EXPECT_EQ(root->FindChild("deep"), nullptr);
  EXPECT_EQ(Node::FindAnywhere("deep"), deep);
  b->SetActive(false);
  EXPECT_EQ(Node::FindAnywhere("deep"), nullptr) << "global search sees active nodes only";
  EXPECT_EQ(root->Find("deep"), deep);
  // Moves a from index 0 to 1, which brings b to the front.
  a->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->SiblingIndex(), 1);
  EXPECT_EQ(a->parent(), root);
  EXPECT_EQ(root->parent(), nullptr) << "a top node has no parent";
}

TEST_F(NodeTest, ReparentingKeepsTheTreeSoundAndRefusesCycles) {
  Node* a = Node::Create("a");
  Node* b = Node::Create("b", a);
  // b is already below a, so this would close a loop; the call logs an error and leaves b where it
  // was.
  a->SetParent(b);
  EXPECT_TRUE(LoggedError("cannot become a child"));
  EXPECT_EQ(b->parent(), a);
  a->transform.localPosition = {10, 0, 0};
  Node* c = Node::Create("c");
  c->transform.localPosition = {1, 2, 0};
  // With true the world position is kept: b stands at x = 10 through a, so the local x of c
  // becomes 1 - 10 = -9.
  c->SetParent(b, true);
  EXPECT_EQ(c->parent(), b);
  EXPECT_FLOAT_EQ(c->WorldPosition().x, 1);
  EXPECT_FLOAT_EQ(c->transform.localPosition.x, -9);
}

TEST_F(NodeTest, WorldTransformsCompose) {
  Node* a = Node::Create("a");
  a->transform.localPosition = {1, 1, 0};
  a->transform.localScale = {2, 2, 1};
  a->transform.localRotationZ = 90;
  Node* b = Node::Create("b", a);
  b->transform.localPosition = {1, 0, 0};
  // Scale comes first, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 degrees
  // to (0, 2) and moves by (1, 1) to (1, 3).
  engine::Vec3 w = b->WorldPosition();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 3, 1e-5);
  engine::Vec3 back = b->WorldToLocal(w);
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(NodeTest, SceneChangeKeepsSurvivingNodesOnly) {
  SceneManager::Register("Scenes/First", [](engine::Scene&) { Node::Create("first-node"); });
  SceneManager::Register("Scenes/second", [](engine::Scene&) { Node::Create("second-node"); });
  // Registered as "Scenes/First" but found as "first": neither the folder nor the case matters for
  // lookup, while ActiveSceneName gives the registered spelling without the folder.
  ASSERT_TRUE(SceneManager::LoadSceneNow("first"));
  Node* keeper = Node::Create("keeper");
  Node* keeperChild = Node::Create("child", keeper);
  keeperChild->AddBehaviour<Recorder>(&log);
  keeperChild->DontDestroyOnLoad();  // moves the whole top node
  engine::Weak<Node> gone(Node::FindAnywhere("first-node"));
  ASSERT_TRUE(gone);

  ASSERT_TRUE(SceneManager::LoadScene("SECOND"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "First") << "loading waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "second");
  EXPECT_FALSE(gone);
  EXPECT_EQ(Node::FindAnywhere("keeper"), keeper);
  EXPECT_NE(Node::FindAnywhere("second-node"), nullptr);
  // No X in the log means the kept child was carried over, not destroyed and made again.
  EXPECT_EQ(log.find('X'), std::string::npos);
}

TEST_F(NodeTest, UnknownScenesAreRefusedAndTheCurrentStays) {
  SceneManager::Register("Scenes/home", [](engine::Scene&) { Node::Create("home-node"); });
  SceneManager::LoadSceneNow("home");
  int loaded = 0;
  int id = SceneManager::AddLoadedListener([&](engine::Scene&) { ++loaded; });
  EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
  Frames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "home");
  EXPECT_TRUE(LoggedError("Scene 'nowhere' is not registered"));
  // Loading the scene that is already active still counts as a load. The count of 1 also shows
  // that the refused name told no listener.
  EXPECT_TRUE(SceneManager::LoadScene("Scenes\\HOME"));
  Frames(1);
  EXPECT_EQ(loaded, 1);
  // The listener captures a local by reference, so it must go before the test returns.
  SceneManager::RemoveLoadedListener(id);
}

TEST_F(NodeTest, UnloadingListenersHearTheOldSceneWhileItsNodesStillStand) {
  SceneManager::Register("Scenes/first", [](engine::Scene&) { Node::Create("first-node"); });
  SceneManager::Register("Scenes/second", [](engine::Scene&) {});
  SceneManager::LoadSceneNow("first");
  std::vector<std::string> heard;
  int id = SceneManager::AddUnloadingListener([&](engine::Scene& scene) {
    heard.push_back(scene.name() + (Node::FindAnywhere("first-node") ? " with its node" : " empty"));
  });
  SceneManager::LoadSceneNow("second");
  // Removed before the next change, so leaving "second" adds nothing to the list.
  SceneManager::RemoveUnloadingListener(id);
  SceneManager::LoadSceneNow("first");
  EXPECT_EQ(heard, std::vector<std::string>{"first with its node"});
}

TEST_F(NodeTest, TemplatesAreFoundByEitherSlash) {
  engine::Templates::Register("Fx\\meteor", [](Node* parent) { return Node::Create("meteor", parent); });
  auto t = engine::Templates::Find("Fx/meteor");
  ASSERT_TRUE(t);
  Node* parent = Node::Create("p");
  Node* made = engine::Templates::Instantiate(t, parent);
  EXPECT_EQ(made->parent(), parent);
  EXPECT_FALSE(engine::Templates::Find("Fx/nothing"));
}
