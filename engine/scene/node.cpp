/*
 * Keeps the scene tree: creating, moving, searching, activating and destroying nodes, and
 * converting between local and world space. Each parent owns its children through unique_ptr, and
 * parent_ is the plain pointer back. Destruction has two steps: Destroy and DestroyBehaviour put
 * weak handles in queues held by the running game, and FlushDestroyed later runs the hooks and
 * frees the objects. Changes of activity go down the tree through RefreshActiveState, which has
 * each behaviour work out its own state.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

// What the running game destroys at the end of the frame.
struct PendingDestruction {
  std::vector<Weak<Node>> nodes;
  std::vector<Weak<Behaviour>> behaviours;
};

std::vector<Weak<Node>>& PendingNodes() { return Runtime::Current().Get<PendingDestruction>().nodes; }
std::vector<Weak<Behaviour>>& PendingBehaviours() { return Runtime::Current().Get<PendingDestruction>().behaviours; }

// Holds a weak handle across the wait, so a node freed in the meantime is skipped.
Routine DestroyLater(Weak<Node> node, float seconds) {
  co_await Seconds(seconds);
  if (Node* n = node.Get()) Node::Destroy(n);
}

}  // namespace

Node::Node(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

Node::~Node() {
  // Children first, then behaviours, so a behaviour's destructor still sees
  // its own node.
  children_.clear();
  behaviours_.clear();
}

Node* Node::Create(std::string name, Node* parent) {
  Node* container = parent ? parent : SceneManager::ActiveScene()->root();
  auto node = std::unique_ptr<Node>(new Node(std::move(name), container->scene_));
  node->parent_ = container;
  // The layer is copied once, at creation; later changes to the parent's layer do not reach the
  // child.
  node->layer = parent ? parent->layer : Layers::Default;
  Node* raw = node.get();
  container->children_.push_back(std::move(node));
  return raw;
}

void Node::Destroy(Node* node) {
  // The flag keeps a node from being queued twice, and a scene's root is refused.
  if (!node || node->destroyRequested_ || node->IsSceneRoot()) return;
  node->destroyRequested_ = true;
  PendingNodes().push_back(node);
}

void Node::DestroyAfter(Node* node, float seconds) {
  if (!node) return;
  Scheduler::Start(DestroyLater(node, seconds));
}

void Node::DestroyBehaviour(Behaviour* behaviour) {
  if (!behaviour || behaviour->node_ != this || behaviour->destroying_) return;
  behaviour->destroying_ = true;
  // OnDisable runs right here if the behaviour was enabled; OnDestroy and the freeing wait for
  // FlushDestroyed.
  behaviour->RefreshEnabledState();
  PendingBehaviours().push_back(behaviour);
}

void Node::FlushDestroyed() {
  // Destroying may ask for more destruction; keep going until nothing is left.
  while (!PendingNodes().empty() || !PendingBehaviours().empty()) {
    // The queue is moved out before any hook runs, because a hook may queue more and would
    // otherwise grow the vector being walked. Those additions are handled in the next round.
    auto behaviours = std::move(PendingBehaviours());
    PendingBehaviours().clear();
    for (auto& weak : behaviours) {
      Behaviour* b = weak.Get();
      if (!b) continue;
      Node* owner = b->node_;
      b->OnDestroy();
      auto& list = owner->behaviours_;
      // Looked up after OnDestroy, since the hook may have changed the owner's list. Erasing the
      // entry frees the behaviour.
      auto it = std::find_if(list.begin(), list.end(), [b](auto& p) { return p.get() == b; });
      if (it != list.end()) list.erase(it);
    }
    auto nodes = std::move(PendingNodes());
    PendingNodes().clear();
    for (auto& weak : nodes) {
      Node* n = weak.Get();
      if (!n) continue;
      n->NotifyDestroy();
      // The hooks just run may have freed the node, so the handle is checked again before it is
      // used.
      if (!weak.Get()) continue;
      // Takes ownership out of the tree; the whole subtree is freed when this local goes out of
      // scope.
      auto owned = n->DetachFromParent();
    }
  }
}

void Node::NotifyDestroy() {
  // Descendants are notified before this node's own behaviours. Walking by index with a fresh size
  // check keeps the loops valid if a hook appends to these vectors.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroy();
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    // A behaviour that never woke, such as one on a node that was never active, gets no OnDestroy.
    bool wasAwake = b->awoken_;
    b->destroying_ = true;
    b->RefreshEnabledState();
    b->StopAllRoutines();
    if (wasAwake) b->OnDestroy();
  }
  destroyRequested_ = true;
}

// Hands ownership to the caller, who must store the result or the subtree is freed. Null when
// there is no parent. Until parent_ is set again, the node looks like a scene root.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetScene(scene);
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* p = parent_; p; p = p->parent_) {
    if (p == ancestor) return true;
  }
  return false;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  Node* container = parent ? parent : SceneManager::ActiveScene()->root();
  if (container == this || container->IsChildOf(this) || IsSceneRoot()) {
    PlatformLog::Error("Node '" + name_ + "' cannot become a child of itself or of its own child");
    return;
  }
  // Position and activity are read before detaching, while the old ancestors still count.
  Vec3 world = WorldPosition();
  bool wasActive = activeInHierarchy();
  auto self = DetachFromParent();
  if (!self) return;
  parent_ = container;
  container->children_.push_back(std::move(self));
  SetScene(container->scene_);
  if (keepWorldPosition) SetWorldPosition(world);
  if (wasActive != activeInHierarchy()) RefreshActiveState();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i].get() == this) return int(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int from = SiblingIndex();
  // The index is the final position, counted with this node already removed: moving A to 1 in A,
  // B, C leaves B, C and then gives B, A, C. Out-of-range values are clamped to the ends.
  index = std::clamp(index, 0, int(s.size()) - 1);
  if (from == index) return;
  auto self = std::move(s[from]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(int(parent_->children_.size()) - 1);
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsBeingDestroyed() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->destroyRequested_) return true;
  }
  return false;
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->activeSelf_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  // Under an inactive ancestor the effective state stays false, so flipping the node's own flag
  // calls no hooks.
  if (was != activeInHierarchy()) RefreshActiveState();
}

void Node::RefreshActiveState() {
  bool active = activeInHierarchy();
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    b->RefreshEnabledState();
    // Deactivating the node stops routines even on disabled behaviours, whereas SetEnabled(false)
    // alone leaves them running.
    if (!active) b->StopAllRoutines();
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    // A child that is switched off itself was inactive before and stays so, and its subtree can be
    // skipped.
    if (children_[i]->activeSelf_) children_[i]->RefreshActiveState();
  }
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour* raw = behaviour.get();
  // The owner and the list entry must be in place before the refresh, which may call Awake and
  // OnEnable at once; those hooks can then already find the node and its behaviours.
  raw->node_ = this;
  behaviours_.push_back(std::move(behaviour));
  raw->RefreshEnabledState();
}

Vec3 Node::LocalToWorld(Vec3 local) const {
  Vec3 p = local;
  for (const Node* n = this; n; n = n->parent_) p = n->transform.Apply(p);
  return p;
}

Vec3 Node::WorldToLocal(Vec3 world) const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  Vec3 p = world;
  // Undoes the transforms from the root down to this node, the reverse of the order in
  // LocalToWorld.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->transform.Unapply(p);
  return p;
}

Vec3 Node::WorldPosition() const { return LocalToWorld({}); }

void Node::SetWorldPosition(Vec3 world) {
  // localPosition is relative to the parent, so the target is first converted into the parent's
  // space.
  transform.localPosition = parent_ ? parent_->WorldToLocal(world) : world;
}

Vec3 Node::WorldScale() const {
  Vec3 s = Vec3::One();
  for (const Node* n = this; n; n = n->parent_) s = s.Scaled(n->transform.localScale);
  return s;
}

float Node::WorldRotationZ() const {
  float r = 0;
  for (const Node* n = this; n; n = n->parent_) r += n->transform.localRotationZ;
  return r;
}

// For "a/b" it finds child a, cuts the path to "b" and searches there. The first child with a
// matching name is taken without trying later ones of the same name. An empty path gives this node
// itself.
Node* Node::FindChild(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : current->children_) {
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(current);
}

Node* Node::Find(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    // A child's whole subtree is searched before its next sibling, so a deep match can come before
    // a shallower one.
    if (Node* found = c->Find(name)) return found;
  }
  return nullptr;
}

namespace {
Node* FindActive(Node* n, std::string_view name) {
  // An inactive node hides its entire subtree from the search.
  if (!n->activeSelf()) return nullptr;
  if (!n->IsSceneRoot() && n->name() == name) return n;
  for (auto& c : n->children()) {
    if (Node* found = FindActive(c.get(), name)) return found;
  }
  return nullptr;
}
}  // namespace

Node* Node::FindAnywhere(std::string_view name) {
  // The active scene wins when both scenes hold a node of this name.
  if (Node* n = FindActive(SceneManager::ActiveScene()->root(), name)) return n;
  return FindActive(SceneManager::PersistentScene()->root(), name);
}

void Node::DontDestroyOnLoad() {
  Node* top = this;
  while (top->parent_ && !top->parent_->IsSceneRoot()) top = top->parent_;
  Scene* persistent = SceneManager::PersistentScene();
  if (top->scene_ == persistent || top->IsSceneRoot()) return;
  auto self = top->DetachFromParent();
  if (!self) return;
  top->parent_ = persistent->root();
  persistent->root()->children_.push_back(std::move(self));
  // The scene pointer is stored in every node, so the whole moved subtree has to be updated.
  top->SetScene(persistent);
}

}  // namespace engine
