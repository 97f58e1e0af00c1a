/*
 * Shows and hides children built from templates, keeping hidden ones for reuse instead of
 * rebuilding them. Both classes move weak handles between a free and a busy store, and hold no
 * ownership: the scene nodes own the children, so a handle can go dead and is purged before reuse.
 * CommonList sorts its stores by behaviour class and keeps children in the order they were added,
 * while ObjectPool has one template and leaves sibling order alone.
 */
#include "src/framework/behaviours/common_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"

namespace drumfield {
namespace {

void DropDead(std::vector<engine::Weak<Common>>& list) {
  std::erase_if(list, [](const engine::Weak<Common>& c) { return !c; });
}

void Remove(std::vector<engine::Weak<Common>>& list, const Common* child) {
  auto it = std::find_if(list.begin(), list.end(), [child](auto& c) { return c.Get() == child; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void CommonList::Awake() {
  // Add, Clear and Sync may have activated the list before it wakes; a second activation would
  // destroy the children they made.
  if (!activated) Activate();
}

void CommonList::Activate() {
  for (auto& child : node()->children()) engine::Node::Destroy(child.get());
  free.clear();
  busy.clear();
  mainType = ClassOf(mainTemplate);
  // A main template with no known primary behaviour is dropped, after which Add with data alone
  // does nothing.
  if (!mainType) mainTemplate = nullptr;
  activated = true;
}

std::optional<std::type_index> CommonList::ClassOf(const engine::ObjectTemplate& objectTemplate) const {
  if (!objectTemplate || !objectTemplate->primaryBehaviour) return std::nullopt;
  return std::type_index(*objectTemplate->primaryBehaviour);
}

void CommonList::Add(const std::any& data) {
  if (!activated) Activate();
  if (mainTemplate) Add(mainTemplate, data);
}

void CommonList::Add(const engine::ObjectTemplate& objectTemplate, const std::any& data) {
  if (!activated) Activate();
  if (!objectTemplate) throw std::runtime_error(GetSignature() + ": the template is null");
  auto type = objectTemplate == mainTemplate ? mainType : ClassOf(objectTemplate);
  Common* child = nullptr;
  if (type) {
    // The key is the class, not the template, so templates with the same primary behaviour share
    // hidden children.
    auto& reusable = free[*type];
    DropDead(reusable);
    if (!reusable.empty()) {
      child = reusable.front().Get();
      reusable.erase(reusable.begin());
      child->node()->SetActive(true);
      // Reused children come back in free-list order, which need not match their place under the
      // node. If children 4 and 5 are hidden and Clear then hides 1, 2 and 3, the next Add takes
      // 4, and moving it last keeps the display in Add order.
      child->node()->SetAsLastSibling();
    }
  }
  if (!child) {
    engine::Node* built = engine::Templates::Instantiate(objectTemplate, node());
    child = built ? built->GetBehaviour<Common>() : nullptr;
    if (!child) throw std::runtime_error(GetSignature() + ": the template " + objectTemplate->path + " has no Common");
    if (!type) type = std::type_index(typeid(*child));
  }
  // Filed before Populate runs, so a child whose Populate throws is still known to Clear.
  busy[*type].emplace_back(child);
  child->SetModelObject(data);
  child->Populate();
}

void CommonList::Clear() {
  if (!activated) Activate();
  for (auto& [type, children] : busy) {
    for (auto& weak : children) {
      // Dead handles are dropped here; live ones go to the same class's free list, in the order
      // they were shown.
      if (Common* child = weak.Get()) {
        child->node()->SetActive(false);
        free[type].push_back(weak);
      }
    }
    children.clear();
  }
}

void CommonList::Deactivate(Common* child) {
  if (!child) return;
  for (auto& [type, children] : busy) {
    auto it = std::find_if(children.begin(), children.end(), [child](auto& c) { return c.Get() == child; });
    if (it == children.end()) continue;
    children.erase(it);
    child->node()->SetActive(false);
    free[type].emplace_back(child);
    return;
  }
}

Common* ObjectPool::Spawn() {
  DropDead(free);
  Common* child = nullptr;
  if (!free.empty()) {
    // Takes the most recently dismissed child, unlike CommonList, which takes the one hidden
    // longest. The purge above guarantees the handle is live.
    child = free.back().Get();
    free.pop_back();
  } else {
    engine::Node* built = engine::Templates::Instantiate(objectTemplate, node());
    child = built ? built->GetBehaviour<Common>() : nullptr;
    if (!child) throw std::runtime_error(GetSignature() + ": the pool's template builds no Common");
  }
  busy.emplace_back(child);
  child->node()->SetActive(true);
  return child;
}

Common* ObjectPool::Spawn(const std::any& value) {
  Common* child = Spawn();
  child->Populate(value);
  return child;
}

void ObjectPool::Dismiss(Common* child) {
  if (!child) return;
  Remove(busy, child);
  free.emplace_back(child);
  child->node()->SetActive(false);
}

void ObjectPool::DismissAll() {
  // Dismiss erases from busy, which would upset a loop over it, so the loop walks a copy. Dead
  // handles yield null, which Dismiss ignores.
  auto snapshot = busy;
  for (auto& weak : snapshot) Dismiss(weak.Get());
}

}  // namespace drumfield
