/*
 * Finds, shows, hides and removes scene nodes by walking the children of a container. The removal
 * functions loop over the list from GetChildren, a separate copy of the child pointers, so
 * changing the container during the loop does not disturb it. A null container is accepted
 * throughout and leaves nothing to do.
 */
#include "src/framework/behaviours/node_utils.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "src/framework/core/text_compare.h"

namespace drumfield::Utils {

namespace {

void CollectNamed(engine::Node* node, std::string_view name, std::vector<engine::Node*>& found) {
  // A scene's root is not reported even if its name matches, but its descendants are searched. A
  // node is added before its children, so matches come in depth-first order.
  if (!node->IsSceneRoot() && node->name() == name) found.push_back(node);
  for (const auto& child : node->children()) CollectNamed(child.get(), name, found);
}

}  // namespace

std::vector<engine::Node*> GetChildren(const engine::Node* container) {
  std::vector<engine::Node*> children;
  if (!container) return children;
  children.reserve(container->ChildCount());
  for (auto it = container->children().rbegin(); it != container->children().rend(); ++it) {
    children.push_back(it->get());
  }
  return children;
}

std::vector<engine::Node*> FindObjects(std::string_view name) {
  std::vector<engine::Node*> found;
  // The active scene comes first, so FindObject prefers a match there to one in the persistent
  // scene.
  engine::Scene* scenes[] = {engine::SceneManager::ActiveScene(), engine::SceneManager::PersistentScene()};
  for (engine::Scene* scene : scenes) {
    if (scene && scene->root()) CollectNamed(scene->root(), name, found);
  }
  return found;
}

engine::Node* FindObject(std::string_view name) {
  const auto found = FindObjects(name);
  return found.empty() ? nullptr : found.front();
}

void EnableOnlyFirstChildren(engine::Node* container, int count) {
  if (!container) return;
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    // The signed cast makes a negative count hide every child; compared as unsigned, -1 would
    // become a huge number and show them all.
    container->GetChild(i)->SetActive(static_cast<int64_t>(i) < count);
  }
}

void EnableOnlyWithName(engine::Node* container, std::string_view name) {
  if (!container) return;
  for (engine::Node* child : GetChildren(container)) child->SetActive(SameIgnoringCase(child->name(), name));
}

void RemoveChildren(engine::Node* container) {
  for (engine::Node* child : GetChildren(container)) engine::Node::Destroy(child);
}

void RemoveChildrenExcept(engine::Node* container, const std::vector<engine::Node*>& keep) {
  for (engine::Node* child : GetChildren(container)) {
    if (std::find(keep.begin(), keep.end(), child) == keep.end()) engine::Node::Destroy(child);
  }
}

void RemoveChildImmediate(engine::Node* child) {
  if (!child) return;
  // Destroy takes effect at the end of the frame, so the child is hidden and detached first;
  // otherwise it would still be counted and drawn among its siblings until then.
  child->SetActive(false);
  child->SetParent(nullptr);
  engine::Node::Destroy(child);
}

void RemoveChildrenImmediate(engine::Node* container) {
  for (engine::Node* child : GetChildren(container)) RemoveChildImmediate(child);
}

}  // namespace drumfield::Utils
