/*
 * Builds a scene as one hidden root node that owns the whole tree, and walks that tree depth-first
 * to gather live behaviours. The walk yields weak handles, which the per-behaviour loop resolves
 * one at a time.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(new Node(name_, this)) {}

Scene::~Scene() {
  // Every node hears OnDisable/OnDestroy before the tree is freed.
  root_->NotifyDestroy();
  root_.reset();
}

std::vector<Node*> Scene::TopNodes() const {
  std::vector<Node*> out;
  for (auto& c : root_->children()) out.push_back(c.get());
  return out;
}

namespace {
void Collect(const Node& n, std::vector<Weak<Behaviour>>& out) {
  // An inactive node hides its whole subtree, whatever its children's own flags say.
  if (!n.activeSelf()) return;
  for (auto& b : n.behaviours()) {
    if (b->enabled() && !b->IsBeingDestroyed()) out.emplace_back(b.get());
  }
  for (auto& c : n.children()) Collect(*c, out);
}
}  // namespace

std::vector<Weak<Behaviour>> Scene::ActiveBehaviours() const {
  std::vector<Weak<Behaviour>> out;
  Collect(*root_, out);
  return out;
}

void Scene::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) const {
  // The list is a snapshot, so each handle is checked again: an earlier call may have destroyed or
  // disabled a later behaviour.
  for (auto& weak : ActiveBehaviours()) {
    Behaviour* b = weak.Get();
    if (b && b->isActiveAndEnabled()) fn(*b);
  }
}

}  // namespace engine
